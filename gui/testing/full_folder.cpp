/*
 * Mounts a tmpfs over a temporary folder with the system's mount program and, for the full kind,
 * writes one file until no space is left.
 */
#include "gui/testing/full_folder.h"

#include <QFile>

#include "gui/testing/run_program.h"

namespace hoard::gui::testing {

// Unmounts before folder_ is destroyed, as a mount point cannot be removed.
FullFolder::~FullFolder() {
  if (mounted_) Succeeds("umount", {folder_.path()});
}

std::optional<std::string> FullFolder::Mount() {
  if (!folder_.isValid()) return "no temporary folder";
  const QString options = kind_ == Kind::kReadOnly ? "ro,size=64k" : "size=64k";
  if (!Succeeds("mount", {"-t", "tmpfs", "-o", options, "tmpfs", folder_.path()})) {
    return "a tmpfs cannot be mounted here (it needs the right to mount)";
  }
  // Set before the filling, so that the destructor unmounts even if that fails.
  mounted_ = true;
  if (kind_ == Kind::kReadOnly) return std::nullopt;
  QFile filler(FilePath("filler"));
  if (!filler.open(QIODevice::WriteOnly)) return "cannot fill the tmpfs";
  const QByteArray block(4096, 'x');
  while (filler.write(block) == block.size() && filler.flush()) {
  }
  return std::nullopt;
}

}  // namespace hoard::gui::testing
