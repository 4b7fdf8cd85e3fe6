#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

/// A plain value that can sit in an Array or a Dictionary.
template <class Value>
class Boxed final : public Ref {
public:
    static Boxed* create(Value value) { return make<Boxed>(std::move(value)); }

    bool init(Value value) {
        _value = std::move(value);
        return true;
    }
    const Value& getValue() const { return _value; }

private:
    Value _value{};
};

using String = Boxed<std::string>;
using Integer = Boxed<std::int64_t>;

/// A shared list of objects of any kind. Where all are of one kind, RefVector says more.
class Array final : public Ref {
public:
    static Array* create() { return make<Array>(); }

    bool init() { return true; }
    void add(Ref* object) { _items.emplace_back(object); }
    RefVector<Ref>& items() { return _items; }
    const RefVector<Ref>& items() const { return _items; }

private:
    RefVector<Ref> _items;
};

/// A shared map from text keys to objects of any kind, in key order.
class Dictionary final : public Ref {
public:
    using Entries = std::map<std::string, RefPtr<Ref>, std::less<>>;

    static Dictionary* create() { return make<Dictionary>(); }

    bool init() { return true; }
    void set(const std::string& key, Ref* value) { _entries[key] = value; }
    const Entries& entries() const { return _entries; }

    /// Null when the key is absent or holds something other than a T.
    template <class T = Ref>
    T* get(std::string_view key) const {
        const auto found = _entries.find(key);
        return found == _entries.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

private:
    Entries _entries;
};

}  // namespace engine
