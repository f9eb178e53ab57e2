#pragma once

#include "common/Errors.h"
#include "cutting/core/CutsCalculations.h"
#include "cutting/core/CuttingItems.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace cli {

// The cutting window's calculations over a map of texts, starting from the
// window's start-up texts. What the window would show in its balloon or
// warning box, or in the error box, is collected as messages.
class CutsFields : public cutting::CutsCalculations {
public:
    CutsFields() { InitialiseFields(); }

    void Type(cutting::Field field, const std::string& text) { texts_[field] = text; }
    // 0: the first coefficient set of the cutting force, 1: the second.
    void SelectForceSet(int index) { forceSet_ = index; }

    // "Расчет". An arithmetic fault ends the chain with the error box's text.
    void Calculate() {
        written_.clear();
        try {
            CalcAll();
        } catch (const common::Error& error) {
            messages_.push_back(std::string(error.what()) + ".");
        }
    }

    // A result field starts as "0" until a calculation writes it.
    std::string Text(cutting::Field field) const {
        const auto text = texts_.find(field);
        return text == texts_.end() ? "0" : text->second;
    }
    bool Written(cutting::Field field) const { return written_.count(field) != 0; }
    const std::vector<std::string>& Messages() const { return messages_; }

protected:
    std::string FieldText(cutting::Field field) const override { return Text(field); }
    void SetFieldText(cutting::Field field, const std::string& text) override {
        texts_[field] = text;
        written_.insert(field);
    }
    void FocusAndSelectAll(cutting::Field) override {}
    void FocusAtStart(cutting::Field) override {}
    void SelectItem(cutting::Field field, int index) override {
        texts_[field] = std::string(cutting::ListItem(field, index));
    }
    int ForceSetIndex() const override { return forceSet_; }
    void ShowNotice(const std::string& text) override {
        messages_.push_back(text);
        balloonShownLast_ = true;
    }
    // A box repeating the balloon just shown is one message shown two ways.
    void ShowWarningBox(const std::string&, const std::string& text) override {
        if (!balloonShownLast_ || messages_.back() != text)
            messages_.push_back(text);
        balloonShownLast_ = false;
    }

private:
    std::map<cutting::Field, std::string> texts_;
    std::set<cutting::Field> written_;
    std::vector<std::string> messages_;
    bool balloonShownLast_ = false;
    int forceSet_ = 0;
};

} // namespace cli
