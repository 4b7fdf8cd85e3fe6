#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "Classes/Parts/battle/PatternLevels.h"

/// Tiles of a pattern, a bit for each.
struct TileSet {
    unsigned bits = 0;

    constexpr void add(int tile) { bits |= 1u << tile; }
    constexpr bool has(int tile) const { return bits >> tile & 1u; }
    constexpr bool isEmpty() const { return bits == 0; }
};

/// One object of a pattern, or several alike on top of each other.
struct PatternObject {
    enum class Kind { Block, Enemy, BlockById, EnemyById, SofterBlock, HarderBlock };

    Kind kind = Kind::Block;
    int number = 0;  ///< Its type, id or size, as the kind has it.
    int count = 1;
    int tile = 0;
    TileSet towers;  ///< The feet of the towers it belongs to.
    bool needsCoin = false;
    int fromDepth = 0;
};

/// What is built in one go: an object on the ground, a tower, or towers that carry something together.
struct PatternGroup {
    TileSet towers;
    std::vector<PatternObject> objects;
};

/// Reads the notation that Pattern explains. The compiler runs it over every line, so what it throws is a build error.
class PatternParser {
public:
    constexpr explicit PatternParser(std::string_view line) : _line(line) {}

    constexpr std::vector<PatternGroup> parse();

private:
    using Kind = PatternObject::Kind;

    /// Reads one word after another, at least one, and then the closing bracket.
    constexpr void readUntil(char bracket, auto readWord) {
        readWord();
        while (!accept(bracket)) {
            require(_next < _line.size(), "a bracket is left open");
            endWord();
            readWord();
        }
    }

    /// "4:B2", "0:[B1 E1]" or "2+3:B3".
    constexpr void readPlace(PatternGroup& group, bool isInBraces) {
        const int foot = readTile();
        TileSet towers;
        towers.add(foot);
        for (int last = foot; accept('+');) {
            require(isInBraces, "only within braces can something lie across towers");
            const int tile = readTile();
            require(tile > last, "the towers under an object are named from left to right");
            towers.add(last = tile);
        }
        require(accept(':'), "a colon follows the tile");

        const bool isStack = accept('[');
        if (!isStack && !isInBraces) towers = {};
        group.towers.bits |= towers.bits;
        const auto readOne = [&] { group.objects.push_back(readObject(foot, towers)); };
        isStack ? readUntil(']', readOne) : readOne();
    }

    /// "B1", or as much as "2xB1>?@6".
    constexpr PatternObject readObject(int foot, TileSet towers) {
        PatternObject object{.tile = foot, .towers = towers};
        if (isDigit(peek())) {
            object.count = readNumber();
            require(accept('x') && object.count > 0, "a count is written as in 3xB1");
        }
        readName(object);
        object.tile += accept('>') ? 1 : accept('<') ? -1 : 0;
        require(object.tile >= 0 && object.tile < kPatternTiles, "this leans out of the pattern");
        require(!towers.isEmpty() || (object.count == 1 && object.tile == foot), "a count or a lean needs a tower");
        object.needsCoin = accept('?');
        if (accept('@')) object.fromDepth = readNumber();
        return object;
    }

    constexpr void readName(PatternObject& object) {
        if (accept('B')) {
            object.kind = accept('#') ? Kind::BlockById : Kind::Block;
        } else if (accept('E')) {
            object.kind = accept('#') ? Kind::EnemyById : Kind::Enemy;
        } else if (accept('S')) {
            object.kind = Kind::SofterBlock;
        } else {
            require(accept('H'), "an object begins with B, E, S or H");
            object.kind = Kind::HarderBlock;
        }
        object.number = readNumber();
        require(object.number > 0 && exists(object.kind, object.number), "there is no object of this type");
    }

    static constexpr bool exists(Kind kind, int number) {
        switch (kind) {
            case Kind::Block: return number <= 4;
            case Kind::Enemy: return number <= 6 || (number >= 11 && number <= 14);
            case Kind::SofterBlock:
            case Kind::HarderBlock: return number <= 3;
            default: return true;
        }
    }

    constexpr int readTile() {
        const int tile = readNumber();
        require(tile < kPatternTiles, "the tiles are 0 to 9");
        return tile;
    }

    constexpr int readNumber() {
        require(isDigit(peek()), "a number is missing");
        int number = 0;
        while (isDigit(peek())) number = number * 10 + (_line[_next++] - '0');
        return number;
    }

    constexpr void endWord() {
        require(_next == _line.size() || peek() == ' ', "a space is missing, or a mark is unknown or out of order");
        skipSpaces();
    }
    constexpr void skipSpaces() {
        while (peek() == ' ') ++_next;
    }
    constexpr bool accept(char wanted) {
        if (peek() != wanted) return false;
        ++_next;
        return true;
    }
    constexpr char peek() const { return _next < _line.size() ? _line[_next] : '\0'; }
    static constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static constexpr void require(bool condition, const char* rule) {
        if (!condition) throw std::invalid_argument(rule);
    }

    std::string_view _line;
    std::size_t _next = 0;
};

constexpr std::vector<PatternGroup> PatternParser::parse() {
    std::vector<PatternGroup> groups;
    for (skipSpaces(); _next < _line.size(); endWord()) {
        PatternGroup& group = groups.emplace_back();
        if (accept('{')) {
            readUntil('}', [&] { readPlace(group, true); });
        } else {
            readPlace(group, false);
        }
    }
    return groups;
}
