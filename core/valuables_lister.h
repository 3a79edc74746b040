#ifndef HOARD_CORE_VALUABLES_LISTER_H_
#define HOARD_CORE_VALUABLES_LISTER_H_

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/listed_press.h"
#include "core/listing.h"
#include "core/press_records.h"

namespace hoard {

// Builds the text of one list field from its list, handed over part by part in order: the
// first part at once, the others on a worker thread of its own where the platform has threads
// (else each at once, on the caller's thread). The
// parts are rolled on the caller's thread while the worker writes the lines of the parts
// before them, so neither the whole list nor a second copy of its lines is ever held.
class ValuablesLister {
 public:
  // For a list of valuables of kind, count entries in all, which sizes the text once the first
  // part is listed; given records, the record of each line is appended to it as the line is
  // listed (AppendValuableLines), room for count records made at once. The text is written
  // into room's memory (what room holds is dropped) unless that is more than twice what the
  // list needs: a press reuses the memory of the press before, whose pages are in place.
  ValuablesLister(ItemKind kind, std::size_t count, ValuableRecords* records = nullptr,
                  std::string room = {});
  ValuablesLister(const ValuablesLister&) = delete;
  ValuablesLister& operator=(const ValuablesLister&) = delete;
  // Waits for the worker, whose work is then dropped.
  ~ValuablesLister();

  // Hands over the next part of the list.
  void Add(ValuableList part);

  // A part already listed, for the caller to fill anew, or an empty list while fewer than
  // kMostParts were given out: parts reused stay in the caches and cost no fresh pages. A part
  // reused keeps the entries of its last listing, for the caller to resize and overwrite
  // every one (its names may view composed names that are gone); its composed_names are empty. Once
  // that many are out, waits for the worker to list one, so that a worker slower than the caller
  // holds a bounded number of parts.
  ValuableList Spare();

  // The most parts that are given out, queued or being listed at once. Gems and jewelry are two
  // bytes a valuable, so that many parts of them are a few megabytes: enough to hold the whole
  // list of the largest press, so that the caller rolls on while a worker slowed by fresh pages
  // catches up.
  static constexpr std::size_t kMostParts = 128;

  // The lines of every part handed over, once all are written; rethrows what the worker threw
  // (std::bad_alloc). Call once, after the last Add.
  std::string Finish();

 private:
  void StartWorker();
  // The worker: lists the parts as they come until Finish.
  void ListParts();
  void List(const ValuableList& part);
  // Keeps an emptied part for Spare; never allocates, so the worker has nothing to fail on but
  // the listing. Call with the mutex held where there is a worker.
  void KeepSpare(ValuableList part);
  void Stop();

  ItemKind kind_;
  std::size_t count_;
  ValuableRecords* records_;
  std::size_t handed_ = 0;  // entries of the parts handed over
  std::size_t listed_ = 0;  // entries whose lines stand in text_
  std::string text_;
  LineCache lines_;  // for a list of several parts

  std::mutex mutex_;
  std::condition_variable changed_;   // for the worker: a part handed over, or the finish
  std::condition_variable spared_;    // for the caller: a part listed and kept spare
  std::deque<ValuableList> parts_;    // handed over, not yet listed
  std::vector<ValuableList> spares_;  // listed, for Spare
  std::size_t made_ = 0;              // parts Spare gave out new
  bool finished_ = false;
  bool last_handed_ = false;  // the last part is handed over: parts listed are not kept
  std::exception_ptr failure_;
  std::thread worker_;  // not joinable where the parts are listed at once
};

}  // namespace hoard

#endif  // HOARD_CORE_VALUABLES_LISTER_H_
