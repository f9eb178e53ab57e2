#pragma once

namespace calculator {

// Makes the keypads (each painted key a button named by its caption, MC and
// MR unavailable while greyed) and the display (its text as the value)
// accessible; safe to call again.
void InstallAccessibility();

} // namespace calculator
