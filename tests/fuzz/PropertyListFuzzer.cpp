// The save and the sheets' property lists, read from any bytes, and then as a sheet of frames on a real picture.
#include "engine/io/PropertyList.h"
#include "engine/render/FrameCache.h"
#include "tests/fuzz/Harness.h"
#include "tests/support/TempFolder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return fuzz::startOnBakedAssets();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TempFolder folder;
    const std::string_view xml = fuzz::bytesOf(data, size);
    if (engine::parsePropertyList(xml, "fuzzed.plist")) {
        engine::FrameCache::instance().addSheet(folder.write("fuzzed.plist", xml), "android_parts_1_en.png");
    }
    fuzz::endFrame();
    return 0;
}
