#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace menumaker {

// Observers of one subject. addObserver hands back a registration that removes its observer
// when it goes out of scope; it may outlive the subject.
template <typename Change> class ObserverList
{
public:
    using Observer = std::function<void(const Change &)>;

    class [[nodiscard]] Registration
    {
    public:
        Registration() = default;
        Registration(Registration &&other) noexcept { *this = std::move(other); }
        Registration &operator=(Registration &&other) noexcept
        {
            if (this != &other) {
                reset();
                entries_ = std::move(other.entries_);
                id_ = std::exchange(other.id_, 0);
            }
            return *this;
        }
        Registration(const Registration &) = delete;
        Registration &operator=(const Registration &) = delete;
        ~Registration() { reset(); }

        void reset()
        {
            if (auto entries = entries_.lock())
                std::erase_if(*entries, [this](const Entry &entry) { return entry.first == id_; });
            entries_.reset();
            id_ = 0;
        }

    private:
        friend class ObserverList;
        using Entry = std::pair<int, Observer>;
        Registration(std::weak_ptr<std::vector<Entry>> entries, int id)
            : entries_(std::move(entries)), id_(id)
        {}

        std::weak_ptr<std::vector<Entry>> entries_;
        int id_ = 0;
    };

    Registration add(Observer observer)
    {
        const int id = nextId_++;
        entries_->emplace_back(id, std::move(observer));
        return Registration(entries_, id);
    }

    void notify(const Change &change) const
    {
        // An observer may add or remove observers while it is told; work on a copy.
        const auto entries = *entries_;
        for (const auto &[id, observer] : entries)
            observer(change);
    }

private:
    using Entry = typename Registration::Entry;
    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
    int nextId_ = 1;
};

} // namespace menumaker
