/*
 * Runs the cut command as the cutting window would. A fresh form is set to its start-up values and
 * overwritten with the typed texts and chosen force set, then the calculate-all chain runs.
 * Messages go to standard error and the results go to standard output as a table or as JSON. The
 * exit status is 0 only when every result field was written.
 */
#include "cli/CutCommand.h"

#include "cli/Json.h"
#include "cutting/core/CutsCalculations.h"
#include "cutting/core/CutsTexts.h"
#include "cutting/core/CuttingFields.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string>
#include <vector>

namespace cli {
namespace {

using cutting::FieldNames;
using cutting::IsResult;

// The fields ostrelle-calc prints, in the table's order.
constexpr std::size_t kResultCount = std::ranges::count_if(cutting::kFieldNames, IsResult);
// The result count is computed first so the array has a fixed compile-time size; copy_if then
// fills it in table order.
constexpr std::array<FieldNames, kResultCount> kResults = [] {
    std::array<FieldNames, kResultCount> results{};
    std::ranges::copy_if(cutting::kFieldNames, results.begin(), IsResult);
    return results;
}();

using Messages = std::vector<std::string>;

std::string Json(const cutting::CutsTexts& form, const Messages& messages) {
    std::string out;
    for (const auto& result : kResults) {
        // The first field opens the object and every later one is preceded by a comma.
        out += out.empty() ? '{' : ',';
        AppendJsonString(out, result.key);
        out += ':';
        AppendJsonString(out, form.Text(result.field));
    }
    out += ",\"messages\":[";
    for (const auto& message : messages) {
        // Comparing addresses puts a comma before every message but the first.
        if (&message != &messages.front())
            out += ',';
        AppendJsonString(out, message);
    }
    out += "]}\n";
    return out;
}

std::string Table(const cutting::CutsTexts& form) {
    std::string out;
    for (const auto& result : kResults)
        out += std::string(result.key) + " = " + form.Text(result.field) + ' ' +
               std::string(result.unit) + '\n';
    return out;
}

} // namespace

int RunCut(const CommandLine& commandLine) {
    // The window as it opens, typed over, then "Расчет".
    cutting::CutsTexts form;
    cutting::CutsCalculations calculations(form);
    calculations.InitialiseFields();
    // Typing comes after initialisation, so a typed text replaces the start-up value of its field.
    for (const auto& [field, text] : commandLine.typed)
        form.Type(field, text);
    form.SelectForceSet(commandLine.forceSetIndex);
    form.ForgetEvents();
    const common::Outcome outcome = calculations.CalcAll();

    // What the window shows in its balloon or warning box, then the error
    // box's text of an arithmetic fault.
    Messages messages = form.Messages();
    // The fault text follows the window's own messages and gets a closing period.
    if (outcome.IsFault())
        messages.push_back(outcome.Text() + ".");
    for (const auto& message : messages)
        std::cerr << "ostrelle-calc: " << message << '\n';
    std::cout << (commandLine.json ? Json(form, messages) : Table(form)) << std::flush;

    // Output is printed either way; a result left unwritten by a chain that stopped early only
    // turns the status to 1.
    const bool ranThrough = std::ranges::all_of(
        kResults, [&](const FieldNames& result) { return form.Written(result.field); });
    return ranThrough ? 0 : 1;
}

} // namespace cli
