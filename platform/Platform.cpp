/*
 * Keeps the installed Platform in one file-level pointer; Current asserts that one was installed
 * before returning it.
 */
#include "platform/Platform.h"

#include <cassert>

namespace platform {
namespace {
Platform* installed = nullptr;
}

Platform& Current() {
    assert(installed && "no platform installed");
    return *installed;
}

Platform* Installed() {
    return installed;
}

void Install(Platform* platform) {
    installed = platform;
}

} // namespace platform
