// The bitmap fonts, read from any text. Their pages are looked up among the baked assets, so that glyphs are measured
// against real pictures.
#include "engine/render/BitmapFont.h"
#include "tests/fuzz/Harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return fuzz::startOnBakedAssets();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::bytesOf(data, size);
    if (!fuzz::namesAFileOutside(text)) engine::BitmapFont::parse(text, "fuzzed.fnt");
    return 0;
}
