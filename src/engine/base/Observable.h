#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Event.h"

namespace engine {

// A value that tells its subscribers when it changes. A const reference is its read-only view.
template <class T>
class Observable {
public:
    using Handler = std::function<void(const T&)>;

    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void Set(T value) {
        if (!(value == _value)) {
            SetAndNotify(std::move(value));
        }
    }

    // Notifies even if the value is the same.
    void SetAndNotify(T value) {
        _value = std::move(value);
        _changed.Raise();
    }

    // The handler gets the current value at once, and then every change.
    void Subscribe(const LifetimeRef& life, const Handler& handler) const {
        SubscribeToChanges(life, handler);
        if (life.Alive()) {
            handler(T(_value));
        }
    }

    // The value is read for each handler anew, so one that writes it leaves nobody with a stale value.
    void SubscribeToChanges(const LifetimeRef& life, Handler handler) const {
        _changed.Subscribe(life, [this, handler = std::move(handler)] { handler(T(_value)); });
    }

private:
    T _value{};
    Event<> _changed;
};

// A list that tells its subscribers when its length changes.
template <class T>
class ObservableList {
public:
    const std::vector<T>& Items() const { return _items; }
    const Observable<int>& Count() const { return _count; }
    bool Contains(const T& item) const { return std::find(_items.begin(), _items.end(), item) != _items.end(); }

    void Add(T item) {
        _items.push_back(std::move(item));
        PublishCount();
    }

    void RemoveLast() {
        if (!_items.empty()) {
            _items.pop_back();
            PublishCount();
        }
    }

    void Clear() {
        _items.clear();
        PublishCount();
    }

private:
    void PublishCount() { _count.Set(static_cast<int>(_items.size())); }

    std::vector<T> _items;
    Observable<int> _count;
};

}  // namespace engine
