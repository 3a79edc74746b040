#include "core/valuables_lister.h"

#include <utility>

#include "core/listing.h"
#include "platform/huge_pages.h"
#include "platform/spare_thread.h"

namespace hoard {
namespace {

// Forgets the names composed for part. Its entries are left as they stand, to be overwritten:
// clearing them would have the caller fill them with zeros before writing every one again.
void Empty(ValuableList& part) { part.composed_names.Clear(); }

}  // namespace

ValuablesLister::ValuablesLister(ItemKind kind, std::size_t count, ValuableRecords* records,
                                 std::string room)
    : kind_(kind), count_(count), records_(records), text_(std::move(room)) {
  text_.clear();
  spares_.reserve(kMostParts);  // so that KeepSpare never allocates
  if (records_ != nullptr) records_->Reserve(count);
}

ValuablesLister::~ValuablesLister() { Stop(); }

void ValuablesLister::Add(ValuableList part) {
  handed_ += part.size();
  if (!worker_.joinable()) {
    // The first part is listed at once, and a list of one part wholly: a thread would cost
    // more than it saves. The room of the text and of the cache are then made on this thread,
    // so that the worker allocates nothing and keeps no memory of its own.
    const bool first = handed_ == part.size();
    last_handed_ = handed_ >= count_;
    List(part);
    Empty(part);
    KeepSpare(std::move(part));
    if (first && !last_handed_) StartWorker();
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    parts_.push_back(std::move(part));
    last_handed_ = handed_ >= count_;
  }
  changed_.notify_one();
}

void ValuablesLister::StartWorker() {
  // Without a worker the parts are listed as they come.
  worker_ = SpareThread([this] { ListParts(); });
}

ValuableList ValuablesLister::Spare() {
  std::unique_lock lock(mutex_);
  spared_.wait(lock, [this] { return !spares_.empty() || made_ < kMostParts; });
  if (spares_.empty()) {
    ++made_;
    return {};
  }
  ValuableList part = std::move(spares_.back());
  spares_.pop_back();
  return part;
}

std::string ValuablesLister::Finish() {
  Stop();
  if (failure_) std::rethrow_exception(failure_);
  // An empty list keeps none of the room it was given.
  if (text_.empty()) text_.shrink_to_fit();
  return std::move(text_);
}

void ValuablesLister::Stop() {
  if (!worker_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  changed_.notify_one();
  worker_.join();
}

void ValuablesLister::ListParts() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return finished_ || !parts_.empty(); });
    if (parts_.empty()) return;
    ValuableList part = std::move(parts_.front());
    parts_.pop_front();
    lock.unlock();
    if (!failure_) {
      try {
        List(part);
      } catch (...) {
        failure_ = std::current_exception();
      }
    }
    Empty(part);
    lock.lock();
    KeepSpare(std::move(part));
    spared_.notify_one();
  }
}

void ValuablesLister::KeepSpare(ValuableList part) {
  // Every part was given out by Spare, so there is room for each that comes back. Once the
  // last part is handed over, none is asked for again: their memory is given back at once,
  // not held while the rest of the press is rolled.
  if (!last_handed_ && spares_.size() < spares_.capacity()) spares_.push_back(std::move(part));
}

void ValuablesLister::List(const ValuableList& part) {
  // A list of one part is too short for its lines to be worth caching.
  AppendValuableLines(text_, part, kind_, records_, count_ > part.size() ? &lines_ : nullptr);
  listed_ += part.size();
  // The lines kept for the list are of no use once it is listed.
  if (listed_ == count_) lines_ = LineCache();
  if (listed_ != part.size() || listed_ == 0) return;
  // The lines of the first part, scaled to the whole list and an eighth more, make room for
  // the rest: its lines are alike, so the text is rarely grown and copied again.
  const std::size_t estimate = text_.size() / listed_ * count_;
  if (text_.capacity() > 2 * (estimate + estimate / 8)) text_.shrink_to_fit();
  if (listed_ < count_) ReserveOnHugePages(text_, estimate + estimate / 8);
}

}  // namespace hoard
