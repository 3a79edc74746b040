#ifndef HOARD_APP_GUI_TESTING_FULL_FOLDER_H_
#define HOARD_APP_GUI_TESTING_FULL_FOLDER_H_

#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <string>

namespace hoard::gui::testing {

// A small file system of its own (a tmpfs of 64 KiB) that is already full, mounted on a
// temporary folder for as long as this lives. Mounting needs the right to mount (root, as in
// CI).
class FullFolder {
 public:
  FullFolder() = default;
  ~FullFolder();
  FullFolder(const FullFolder&) = delete;
  FullFolder& operator=(const FullFolder&) = delete;

  // Why there is no full folder here, or nothing once it is mounted and full.
  std::optional<std::string> Mount();

  QString FilePath(const QString& name) const { return folder_.filePath(name); }

 private:
  QTemporaryDir folder_;
  bool mounted_ = false;
};

}  // namespace hoard::gui::testing

#endif  // HOARD_APP_GUI_TESTING_FULL_FOLDER_H_
