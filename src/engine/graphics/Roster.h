// An unordered list of the components of one kind that are at work now. Joining and leaving take constant time, and
// either side may be destroyed first.
#pragma once

#include <cstddef>
#include <vector>

namespace vosk {

template <class T>
class Roster {
 public:
  // A component's place on a roster.
  class Seat {
   public:
    explicit Seat(T* member) : member(member) {}
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;
    ~Seat() { Leave(); }

    void Join(Roster& joined) {
      Leave();
      roster = &joined;
      index = joined.seats.size();
      joined.seats.push_back(this);
    }
    void Leave() {
      if (!roster) return;
      roster->seats[index] = roster->seats.back();
      roster->seats[index]->index = index;
      roster->seats.pop_back();
      roster = nullptr;
    }

   private:
    friend class Roster;

    T* member;
    Roster* roster = nullptr;
    std::size_t index = 0;
  };

  Roster() = default;
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;
  ~Roster() {
    for (Seat* seat : seats) seat->roster = nullptr;
  }

  // `visit` may take its own member off the roster.
  void ForEach(auto visit) const {
    for (std::size_t i = seats.size(); i-- > 0;) visit(*seats[i]->member);
  }

 private:
  std::vector<Seat*> seats;
};

}  // namespace vosk
