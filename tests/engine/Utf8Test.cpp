/*
 * Checks the conversion between UTF-8 and UTF-16 both ways, at the edges of each encoded length
 * and for malformed input.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Utf16, CharactersOfEveryLengthCrossBothWays) {
    const std::string text = "a\x7F\u0080\u07FF\u0800\uFFFF\U00010000🔨\U0010FFFF";
    const std::u16string units = u"a\x7F\u0080\u07FF\u0800\uFFFF\U00010000🔨\U0010FFFF";
    EXPECT_EQ(toUtf16(text), units);
    EXPECT_EQ(fromUtf16(units), text);
}

TEST(Utf16, WhatIsNotWellFormedIsReplaced) {
    // Overlong and surrogate sequences give one mark per byte, a cut one gives one.
    EXPECT_EQ(toUtf16("\xC0\x80-\xED\xA0\x80-\xE3"), u"\uFFFD\uFFFD-\uFFFD\uFFFD\uFFFD-\uFFFD");
    EXPECT_EQ(fromUtf16(u"\xDC00\xD800-\xD800"), "\uFFFD\uFFFD-\uFFFD");
}
