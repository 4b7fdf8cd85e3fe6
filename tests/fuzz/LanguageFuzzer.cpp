// The language files, read from any bytes.
#include "Classes/Utils/LocalizedString.h"
#include "tests/fuzz/Harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    parseLanguageFile(fuzz::bytesOf(data, size));
    return 0;
}
