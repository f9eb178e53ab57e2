// libFuzzer entry of the harness named by OSTRELLE_FUZZ_HARNESS: a broken
// invariant ends the run, and libFuzzer keeps the input that broke it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace fuzz {
std::optional<std::string> OSTRELLE_FUZZ_HARNESS(const std::uint8_t* data, std::size_t size);
} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto broken = fuzz::OSTRELLE_FUZZ_HARNESS(data, size)) {
        std::fprintf(stderr, "invariant broken: %s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
