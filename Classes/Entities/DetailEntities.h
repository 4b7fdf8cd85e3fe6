#pragma once

#include "Classes/Entities/JsonFields.h"
#include "engine/core/Format.h"

/// The results in a list of stages or planets. Each is made, all zeros, when it is first asked for.
template <class Detail>
class DetailEntities {
public:
    /// `keyFormat` turns an index into a key.
    DetailEntities(const char* keyFormat, int count) : _keyFormat(keyFormat), _count(count) {}

    engine::Dictionary* dictionary() const { return _dictionary; }

    /// Null for an index outside the list.
    Detail* at(int index) { return index >= 0 && index < _count ? obtain(engine::format(_keyFormat, index)) : nullptr; }

    /// Those made so far.
    std::vector<Detail*> present() const {
        std::vector<Detail*> details;
        for (const auto& entry : _dictionary->entries()) {
            if (auto* detail = dynamic_cast<Detail*>(entry.second.get())) details.push_back(detail);
        }
        return details;
    }

    JsonField jsonField() {
        return {"detailDic", JsonChildren{_dictionary, [this](const std::string& key) { return obtain(key); }}};
    }

private:
    Detail* obtain(const std::string& key) {
        if (!_dictionary->get<Detail>(key)) _dictionary->set(key, engine::make<Detail>());
        return _dictionary->get<Detail>(key);
    }

    const char* _keyFormat;
    int _count;
    engine::RefPtr<engine::Dictionary> _dictionary = engine::Dictionary::create();
};
