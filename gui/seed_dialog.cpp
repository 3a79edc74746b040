/*
 * Asks for the seed of a roll in a modal dialog and accepts it only once it parses. AskForSeed
 * runs the dialog; "Roll" ends in SeedDialog::accept, which parses the field and either closes the
 * dialog or shows the problem and keeps it open. Cancelling yields no seed.
 */
#include "gui/seed_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

#include "text/number_forms.h"

namespace hoard::gui {
namespace {

const QString kLargestSeed = QString::number(std::numeric_limits<std::uint64_t>::max());

}  // namespace

std::optional<std::uint64_t> ParseSeed(const QString& text) {
  // Spaces around the number are dropped, so " 42 " is read as "42".
  return WholeNumber<std::uint64_t>(text.trimmed().toLatin1().toStdString());
}

SeedDialog::SeedDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RollWithSeed"));
  setWindowTitle(QStringLiteral("Roll with seed"));
  auto* layout = new QVBoxLayout(this);
  auto* caption =
      new QLabel(QStringLiteral("&Seed (a whole number from 0 to %1):").arg(kLargestSeed), this);
  field_ = new QLineEdit(this);
  field_->setObjectName(QStringLiteral("Seed"));
  field_->setAccessibleName(QStringLiteral("Seed"));
  caption->setBuddy(field_);
  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("SeedProblem"));
  problem_->setAccessibleName(QStringLiteral("Problem with the seed"));
  // The message repeats what was typed, which as rich text could be taken for markup.
  problem_->setTextFormat(Qt::PlainText);
  problem_->setStyleSheet(QStringLiteral("color: #b00000"));
  problem_->hide();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Roll"));
  buttons->button(QDialogButtonBox::Ok)->setAccessibleName(QStringLiteral("Roll"));
  buttons->button(QDialogButtonBox::Cancel)->setAccessibleName(QStringLiteral("Cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &SeedDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &SeedDialog::reject);
  layout->addWidget(caption);
  layout->addWidget(field_);
  layout->addWidget(problem_);
  layout->addWidget(buttons);
}

void SeedDialog::accept() {
  seed_ = ParseSeed(field_->text());
  if (!seed_) {
    problem_->setText(QStringLiteral("\"%1\" is not a seed: give a whole number from 0 to %2, "
                                     "digits only.")
                          .arg(field_->text(), kLargestSeed));
    problem_->show();
    // The dialog stays open with the whole entry selected, so the next key typed replaces it.
    field_->setFocus();
    field_->selectAll();
    return;
  }
  // The base class closes the dialog with Accepted; this is reached only with seed_ set.
  QDialog::accept();
}

std::optional<std::uint64_t> AskForSeed(QWidget* parent) {
  SeedDialog dialog(parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Seed();
}

}  // namespace hoard::gui
