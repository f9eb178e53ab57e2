#pragma once

#include <string>

namespace common {

// What every behaviour routine needs of the window it runs in: the texts of
// the window's fields, named by FieldId, and the notice balloon. Each
// behaviour library adds the few other things its routines need in a view
// interface of its own; the window implements that interface over its
// widgets, and the library's text implementation over plain texts.
template <typename FieldId> class FieldView {
public:
    virtual ~FieldView() = default;

    virtual std::string FieldText(FieldId field) const = 0;
    virtual void SetFieldText(FieldId field, const std::string& text) = 0;
    // A notice that hides itself and never takes the focus.
    virtual void ShowNotice(const std::string& text) = 0;
};

} // namespace common
