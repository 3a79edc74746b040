#ifndef HOARD_GUI_TESTING_FULL_FOLDER_H_
#define HOARD_GUI_TESTING_FULL_FOLDER_H_

#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <string>

namespace hoard::gui::testing {

// A small file system of its own (a tmpfs of 64 KiB) mounted on a temporary folder for as long
// as this lives: already full, or read-only. Mounting needs the right to mount (root, as in
// CI).
class FullFolder {
 public:
  enum class Kind { kFull, kReadOnly };

  explicit FullFolder(Kind kind = Kind::kFull) : kind_(kind) {}
  ~FullFolder();
  FullFolder(const FullFolder&) = delete;
  FullFolder& operator=(const FullFolder&) = delete;

  // Why there is no such folder here, or nothing once it is mounted (and full).
  std::optional<std::string> Mount();

  QString FilePath(const QString& name) const { return folder_.filePath(name); }
  QString Path() const { return folder_.path(); }

 private:
  Kind kind_;
  QTemporaryDir folder_;
  bool mounted_ = false;
};

}  // namespace hoard::gui::testing

#endif  // HOARD_GUI_TESTING_FULL_FOLDER_H_
