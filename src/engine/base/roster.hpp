#pragma once

#include <cstddef>
#include <vector>

namespace cinder {

/// The members that take part in something just now, in the order in which they joined. Joining and leaving take
/// constant time, and both are safe in the middle of a `forEach`.
template <class T>
class Roster {
public:
    /// A member's place, kept by the member. It is given up when it is destroyed.
    class Seat {
    public:
        Seat() = default;
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;
        ~Seat() { leave(); }

        bool taken() const { return roster != nullptr; }

        void leave() {
            if (!roster)
                return;
            roster->entries[index] = {};
            ++roster->gaps;
            roster = nullptr;
        }

    private:
        friend Roster;
        Roster* roster = nullptr;
        std::size_t index = 0;
    };

    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;
    ~Roster() {
        for (const Entry& entry : entries)
            if (entry.seat)
                entry.seat->roster = nullptr;
    }

    void join(T& member, Seat& seat) {
        if (seat.roster == this)
            return;
        seat.leave();
        closeGaps();
        seat.roster = this;
        seat.index = entries.size();
        entries.push_back({&member, &seat});
    }

    /// Visits the members; those that join meanwhile wait for the next round.
    template <class Visit>
    void forEach(Visit&& visit) {
        closeGaps();
        const Round round{rounds};
        for (std::size_t i = 0, count = entries.size(); i < count; ++i)
            if (T* member = entries[i].member)
                visit(*member);
    }

    std::size_t size() const { return entries.size() - gaps; }
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        T* member = nullptr;
        Seat* seat = nullptr;
    };
    struct Round {
        explicit Round(int& counter) : count(++counter) {}
        ~Round() { --count; }
        int& count;
    };

    void closeGaps() {
        if (rounds > 0 || gaps * 4 <= entries.size())
            return;
        std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i].seat->index = i;
        gaps = 0;
    }

    std::vector<Entry> entries;
    std::size_t gaps = 0;
    int rounds = 0;
};

} // namespace cinder
