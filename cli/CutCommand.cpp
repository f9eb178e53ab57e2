#include "cli/CutCommand.h"

#include "cli/CutsFields.h"
#include "cli/Json.h"

#include <algorithm>
#include <iostream>

namespace cli {
namespace {

using cutting::Field;

struct Result {
    const char* key;
    Field field;
    const char* unit; // the window's own unit label
};
constexpr Result kResults[] = {
    {"n", Field::EditStn, "об/мин"},
    {"Vc", Field::EditStVc, "м/мин"},
    {"vf", Field::EditStVf, "мм/мин"},
    {"fz", Field::EditStfz, "мм/зуб"},
    {"Q", Field::EditStQ, "(см*см*см)/мин"},
    {"hm", Field::EditSthm2, "мм"},
    {"P", Field::EditStP, "H"},
    {"Pn1", Field::EditStPn1, "кВт"},
    {"Pn2", Field::EditStPn2, "кВт"},
    {"M", Field::EditStM, "Hm"},
    {"Pn3", Field::EditStPn3, "кВт"},
};

std::string Json(const CutsFields& form) {
    std::string out;
    for (const auto& result : kResults) {
        out += out.empty() ? '{' : ',';
        AppendJsonString(out, result.key);
        out += ':';
        AppendJsonString(out, form.Text(result.field));
    }
    out += ",\"messages\":[";
    for (const auto& message : form.Messages()) {
        if (&message != &form.Messages().front())
            out += ',';
        AppendJsonString(out, message);
    }
    out += "]}\n";
    return out;
}

std::string Table(const CutsFields& form) {
    std::string out;
    for (const auto& result : kResults)
        out += std::string(result.key) + " = " + form.Text(result.field) + ' ' + result.unit + '\n';
    return out;
}

} // namespace

int RunCut(const CommandLine& commandLine) {
    CutsFields form;
    for (const auto& [field, text] : commandLine.typed)
        form.Type(field, text);
    form.SelectForceSet(commandLine.forceSetIndex);
    form.Calculate();

    for (const auto& message : form.Messages())
        std::cerr << "ostrelle-calc: " << message << '\n';
    std::cout << (commandLine.json ? Json(form) : Table(form)) << std::flush;

    const bool ranThrough = std::all_of(std::begin(kResults), std::end(kResults),
                                        [&](const Result& r) { return form.Written(r.field); });
    return ranThrough ? 0 : 1;
}

} // namespace cli
