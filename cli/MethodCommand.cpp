/*
 * Runs one cutting method's "Расчет" on a page of field texts and prints the results as a table or
 * as one JSON line. RunMethod fills the page with its start-up texts, applies any chosen material
 * group, types the given texts over them and then runs the whole chain. The page's messages go to
 * standard error and also into the JSON output, together with the fault's text when the chain ends
 * on one. Only fields with a non-empty key are printed.
 */
#include "cli/MethodCommand.h"

#include "cli/Json.h"
#include "cutting/core/MaterialGroups.h"
#include "cutting/core/MethodCalculations.h"
#include "cutting/core/MethodTexts.h"

#include <iostream>

namespace cli {
namespace {

using cutting::MethodFieldNames;

bool IsPrinted(const MethodFieldNames& names) {
    return !names.key.empty();
}

std::string Json(cutting::Method method, const cutting::MethodTexts& page,
                 const std::vector<std::string>& messages) {
    std::string out;
    for (const MethodFieldNames& result : cutting::FieldsOf(method)) {
        if (!IsPrinted(result))
            continue;
        // out is empty only before the first printed field, so that field opens the object and
        // every later one follows a comma.
        out += out.empty() ? '{' : ',';
        AppendJsonString(out, result.key);
        out += ':';
        AppendJsonString(out, page.Text(result.field));
    }
    out += ",\"messages\":[";
    for (const std::string& message : messages) {
        // Compares addresses rather than texts, so only the first message goes without a comma,
        // even when a later message repeats it.
        if (&message != &messages.front())
            out += ',';
        AppendJsonString(out, message);
    }
    out += "]}\n";
    return out;
}

std::string Table(cutting::Method method, const cutting::MethodTexts& page) {
    std::string out;
    for (const MethodFieldNames& result : cutting::FieldsOf(method))
        if (IsPrinted(result))
            out += std::string(result.key) + " = " + page.Text(result.field) + ' ' +
                   std::string(result.unit) + '\n';
    return out;
}

} // namespace

int RunMethod(cutting::Method method, const CommandLine& commandLine) {
    cutting::MethodTexts page(method);
    cutting::MethodCalculations calculations(method, page);
    calculations.InitialiseFields();
    // The list first: kc1 and mc typed afterwards stand over its figures.
    if (commandLine.materialGroup)
        calculations.ChooseMaterial(*cutting::FindMaterialGroup(*commandLine.materialGroup));
    for (const auto& [field, text] : commandLine.methodTyped)
        page.Type(field, text);
    page.ForgetEvents();

    const common::Outcome outcome = calculations.CalcAll();
    std::vector<std::string> messages = page.Messages();
    if (outcome.IsFault())
        messages.push_back(outcome.Text() + ".");

    for (const std::string& message : messages)
        std::cerr << "ostrelle-calc: " << message << '\n';
    std::cout << (commandLine.json ? Json(method, page, messages) : Table(method, page))
              << std::flush;
    // Any outcome short of done gives status 1.
    return outcome.IsDone() ? 0 : 1;
}

} // namespace cli
