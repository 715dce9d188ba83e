// Paste Number, the copy formats and the size tooltips, wired onto the converter window.

#include "main_window/number_forms_ui.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QToolTip>
#include <optional>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "number_forms/machine_forms.h"
#include "version/version.h"

namespace zelvar {

namespace {

// The key of help on the control with the focus, as on Windows.
const QKeySequence kSizeTipKey(Qt::SHIFT | Qt::Key_F1);
// The key of the context menu of the control with the focus, as on Windows, beside the
// Menu key that Qt knows.
const QKeySequence kMenuKey(Qt::SHIFT | Qt::Key_F10);

// The context menu as the Menu key opens it: a keyboard request at the widget's cursor
// (its centre, for a button).
void OpenMenuByKey(QWidget& widget) {
  const QPoint pos = widget.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  QContextMenuEvent request(QContextMenuEvent::Keyboard, pos, widget.mapToGlobal(pos));
  QCoreApplication::sendEvent(&widget, &request);
}

std::string Text(const QLineEdit& box) { return box.text().toStdString(); }

// The user's decimal point, from the locale's numbers (LC_ALL, else LC_NUMERIC, else LANG
// on Linux; the region's settings on Windows): a lone group after it may be a fraction.
char32_t DecimalPoint() {
  const QList<uint> point = QLocale().decimalPoint().toUcs4();
  return point.isEmpty() ? U'.' : static_cast<char32_t>(point.front());
}

void ToClipboard(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// What read makes of text once it is UTF-8. Measured before it is converted: no copy of a
// clipboard that cannot hold a number. A character takes at least one byte of UTF-8, so
// the number forms refuse the same texts.
template <typename Read>
PastedNumber ReadAsUtf8(const QString& text, Read read) {
  if (static_cast<std::size_t>(text.size()) > kLongestPastedText) return RefuseLongText();
  return read(text.toStdString());
}

}  // namespace

QKeySequence PasteNumberKey() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V); }

PastedNumber ReadPastedText(const QString& text, NumberBase base) {
  return ReadAsUtf8(text, [base](std::string_view utf8) {
    return ParsePastedNumber(utf8, base, DecimalPoint());
  });
}

namespace {

// What read makes of the clipboard's text (UTF-8). Where its owner offers UTF-8, only those
// bytes are fetched and read as they are, and the number forms refuse a text too long for
// a number on their count; the clipboard's text() would make a UTF-16 copy of it as well,
// twice its size. The text is the same. A clipboard that offers no text at all (an image)
// is not an empty text, and is told apart.
template <typename Read>
PastedNumber ReadClipboard(Read read) {
  const QString utf8Type = QStringLiteral("text/plain;charset=utf-8");
  const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
  if (offered && offered->hasFormat(utf8Type)) {
    const QByteArray utf8 = offered->data(utf8Type);
    return read(std::string_view(utf8.constData(), std::size_t(utf8.size())));
  }
  if (!offered || !offered->hasText()) return RefuseNoText();
  return ReadAsUtf8(QGuiApplication::clipboard()->text(), read);
}

// A menu entry's view of a long result: its first characters.
QString Preview(const std::string& text) {
  constexpr std::size_t kShown = 24;
  if (text.size() <= kShown) return QString::fromStdString(text);
  return QString::fromStdString(text.substr(0, kShown - 1)) + QChar(0x2026);
}

// An entry that copies text, found by its object name.
QAction* AddCopy(QMenu& menu, const QString& label, const char* name,
                 const std::optional<std::string>& text) {
  QAction* entry = menu.addAction(label);
  entry->setObjectName(QLatin1String(name));
  entry->setEnabled(text.has_value());
  if (text) QObject::connect(entry, &QAction::triggered, entry, [t = *text] { ToClipboard(t); });
  return entry;
}

}  // namespace

NumberFormsUi::NumberFormsUi(QLineEdit& textDec, QLineEdit& textHex, QPushButton& command1,
                             QPushButton& command2, QObject* parent)
    : QObject(parent),
      TextDec(textDec),
      TextHex(textHex),
      Command1(command1),
      Command2(command2),
      decDescription_(textDec.accessibleDescription()),
      hexDescription_(textHex.accessibleDescription()) {
  for (QLineEdit* box : {&TextDec, &TextHex}) {
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this,
            [this, box](const QPoint& pos) { ShowBoxMenu(*box, pos); });
    // Only while the box has the focus, so the box's guard lets the edit through.
    new QShortcut(
        PasteNumberKey(), box, this, [this, box] { PasteNumber(*box); }, Qt::WidgetShortcut);
    new QShortcut(
        kSizeTipKey, box, this, [this, box] { ShowSizeTip(*box); }, Qt::WidgetShortcut);
    new QShortcut(
        kMenuKey, box, this, [box] { OpenMenuByKey(*box); }, Qt::WidgetShortcut);
    box->installEventFilter(this);
    // After the window's own handlers, so the sizes are read once the boxes agree.
    connect(box, &QLineEdit::textChanged, this, &NumberFormsUi::DescribeSizes);
  }
  DescribeSizes();
  for (QPushButton* button : {&Command1, &Command2}) {
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(button, &QWidget::customContextMenuRequested, this,
            [this, button](const QPoint& pos) { ShowCopyMenu(*button, pos); });
    new QShortcut(
        kMenuKey, button, this, [button] { OpenMenuByKey(*button); }, Qt::WidgetShortcut);
  }
}

void NumberFormsUi::PasteNumber(QLineEdit& box) {
  const NumberBase base = &box == &TextHex ? NumberBase::Hex : NumberBase::Dec;
  Put(box, ReadClipboard([base](std::string_view text) {
        return ParsePastedNumber(text, base, DecimalPoint());
      }));
}

void NumberFormsUi::PasteSigned(unsigned bits) {
  Put(TextDec, ReadClipboard([bits](std::string_view text) {
        return ReadSignedDecimal(text, bits, DecimalPoint());
      }));
}

void NumberFormsUi::Put(QLineEdit& box, const PastedNumber& number) {
  const NumberBase base = &box == &TextHex ? NumberBase::Hex : NumberBase::Dec;
  if (!number.Accepted()) {
    QMessageBox refusal(QMessageBox::Warning, QString::fromUtf8(version::kTitle),
                        QString::fromStdString(number.Refusal), QMessageBox::Ok, box.window());
    refusal.exec();
    return;
  }
  // The box's handler acts only while its box is the window's focus widget, as it is when
  // the user right-clicks the box or presses the keys in it.
  if (box.window()->focusWidget() != &box) box.setFocus(Qt::OtherFocusReason);
  // One number per box: the pasted one replaces the whole text in a single edit, as a
  // paste over the selected text would. The digits go in as the box's cleaning leaves
  // them (upper case, no leading zeros), so the handler has nothing to rewrite: a rewrite
  // would set the text and so clear the box's undo history.
  std::string digits = number.Digits;
  if (base == NumberBase::Hex)
    CleanHex(digits);
  else
    CleanDec(digits);
  box.selectAll();
  box.insert(QString::fromStdString(digits));
  // The box's undo joins a typed key to the edit before it unless the cursor has moved
  // between them: a step back and forth ends the paste's edit, so Ctrl+Z takes back a key
  // typed next without the paste. An empty box has nowhere to step.
  box.cursorBackward(false);
  box.cursorForward(false);
}

void NumberFormsUi::ShowBoxMenu(QLineEdit& box, const QPoint& pos) {
  QMenu* menu = box.createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  auto* pasteNumber = new QAction(
      QStringLiteral("Paste &Number\t") + PasteNumberKey().toString(QKeySequence::NativeText),
      menu);
  connect(pasteNumber, &QAction::triggered, this, [this, &box] { PasteNumber(box); });
  // Right after the standard Paste entry, known in any language by the keys it shows, or
  // at the end where the menu shows no keys.
  const QString pasteKey =
      QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  const QList<QAction*> actions = menu->actions();
  QAction* before = nullptr;
  for (qsizetype i = 0; i + 1 < actions.size(); ++i)
    if (actions[i]->text().endsWith(pasteKey)) before = actions[i + 1];
  if (before) {
    menu->insertAction(before, pasteNumber);
  } else {
    menu->addSeparator();
    menu->addAction(pasteNumber);
  }
  if (&box == &TextDec) {
    // A negative number is read only at a width the user names, and only where the box
    // holds the unsigned form of every value: not 256 bits, where a negative one's has 77
    // or 78 digits.
    auto* signedMenu = new QMenu(QStringLiteral("Paste &Signed Number"), menu);
    signedMenu->setObjectName(QStringLiteral("PasteSigned"));
    for (unsigned bits : kSignedBits) {
      if (!SignedFitsBox(bits)) continue;
      const QString range = bits <= 64 ? QString::fromStdString(SignedRange(bits))
                                       : QStringLiteral("-2^%1 to 2^%1 - 1").arg(bits - 1);
      QAction* entry = signedMenu->addAction(QStringLiteral("%1-bit: %2").arg(bits).arg(range));
      entry->setObjectName(QStringLiteral("PasteSigned%1").arg(bits));
      connect(entry, &QAction::triggered, this, [this, bits] { PasteSigned(bits); });
    }
    if (before)
      menu->insertMenu(before, signedMenu);
    else
      menu->addMenu(signedMenu);
  }
  menu->popup(box.mapToGlobal(pos));
}

void NumberFormsUi::ShowCopyMenu(QPushButton& button, const QPoint& pos) {
  const bool hex = &button == &Command2;
  auto* menu = new QMenu(&button);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The plain copy is the button's own left click.
  connect(menu->addAction(QStringLiteral("Copy")), &QAction::triggered, &button,
          &QPushButton::click);
  if (hex)
    connect(menu->addAction(QStringLiteral("Copy with 0x")), &QAction::triggered, this,
            [this] { ToClipboard(CopyWith0x(Text(TextHex))); });
  connect(menu->addAction(QStringLiteral("Copy grouped")), &QAction::triggered, this, [this, hex] {
    ToClipboard(hex ? CopyGrouped(Text(TextHex), NumberBase::Hex)
                    : CopyGrouped(Text(TextDec), NumberBase::Dec));
  });
  connect(menu->addAction(QStringLiteral("Copy both")), &QAction::triggered, this,
          [this] { ToClipboard(CopyBoth(Text(TextDec), Text(TextHex))); });
  if (hex) {
    const std::pair<const char*, std::string (*)(const std::string&)> hexForms[] = {
        {"Copy lower case", CopyLowerCase},
        {"Copy whole bytes", CopyWholeBytes},
        {"Copy binary", CopyBinary},
    };
    for (const auto& [name, form] : hexForms)
      connect(menu->addAction(QString::fromLatin1(name)), &QAction::triggered, this,
              [this, form] { ToClipboard(form(Text(TextHex))); });
    menu->addSeparator();
    AddMachineForms(*menu);
  }
  menu->popup(button.mapToGlobal(pos));
}

void NumberFormsUi::AddMachineForms(QMenu& menu) {
  // Worked out as the menu opens: each entry shows what it copies, or its width.
  const std::string hex = Text(TextHex);
  QMenu* words = menu.addMenu(QStringLiteral("Copy as &Word"));
  words->setObjectName(QStringLiteral("CopyWord"));
  for (std::size_t digits : kWordDigits) {
    const QString label = QStringLiteral("%1-bit word, %2 digits").arg(digits * 4).arg(digits);
    const std::string name = "CopyWord" + std::to_string(digits * 4);
    AddCopy(*words, label, name.c_str(), CopyWord(hex, digits));
  }
  QMenu* signedValues = menu.addMenu(QStringLiteral("Copy &Signed"));
  signedValues->setObjectName(QStringLiteral("CopySigned"));
  for (unsigned bits : kSignedBits) {
    const std::optional<std::string> value = CopySigned(hex, bits);
    const QString label = QStringLiteral("%1-bit: %2")
                              .arg(bits)
                              .arg(value ? Preview(*value) : QStringLiteral("the number is wider"));
    const std::string name = "CopySigned" + std::to_string(bits);
    AddCopy(*signedValues, label, name.c_str(), value);
  }
  QMenu* bytes = menu.addMenu(QStringLiteral("Copy as &Bytes"));
  bytes->setObjectName(QStringLiteral("CopyBytes"));
  const std::string reversed = CopyBytesReversed(hex);
  const std::string cArray = CopyCArray(hex);
  const std::string python = CopyPythonBytes(hex);
  AddCopy(*bytes, QStringLiteral("Reversed (little-endian): ") + Preview(reversed),
          "CopyBytesReversed", reversed);
  AddCopy(*bytes, QStringLiteral("C array: ") + Preview(cArray), "CopyCArray", cArray);
  AddCopy(*bytes, QStringLiteral("Python bytes: ") + Preview(python), "CopyPythonBytes", python);
}

QString NumberFormsUi::SizeOf(const QLineEdit& box) const {
  const NumberBase base = &box == &TextHex ? NumberBase::Hex : NumberBase::Dec;
  return QString::fromStdString(SizeText(base, Text(box), Text(TextHex)));
}

void NumberFormsUi::DescribeSizes() {
  // Called for each box's change, twice a keystroke: the second call finds the texts it
  // has described already. Copies of a QString share its characters.
  const QString dec = TextDec.text();
  const QString hex = TextHex.text();
  if (described_ && dec == describedDec_ && hex == describedHex_) return;
  described_ = true;
  describedDec_ = dec;
  describedHex_ = hex;
  const std::string hexText = hex.toStdString();
  const std::pair<QLineEdit*, QString> descriptions[] = {
      {&TextDec, QString::fromStdString(SizeText(NumberBase::Dec, dec.toStdString(), hexText)) +
                     QStringLiteral(". ") + decDescription_},
      {&TextHex, QString::fromStdString(SizeText(NumberBase::Hex, hexText, hexText)) +
                     QStringLiteral(". ") + hexDescription_},
  };
  // An unchanged one is not set again: a screen reader is told of every new one.
  for (const auto& [box, description] : descriptions)
    if (box->accessibleDescription() != description) box->setAccessibleDescription(description);
}

void NumberFormsUi::ShowSizeTip(QLineEdit& box) {
  // Just below the box, where the mouse's tooltip would show.
  QToolTip::showText(box.mapToGlobal(QPoint(0, box.height())), SizeOf(box), &box, box.rect());
}

bool NumberFormsUi::eventFilter(QObject* watched, QEvent* event) {
  // The size is worked out only when the tooltip is about to show; the box then shows it
  // as its own tooltip.
  if (event->type() == QEvent::ToolTip && (watched == &TextDec || watched == &TextHex)) {
    auto& box = static_cast<QLineEdit&>(*watched);
    box.setToolTip(SizeOf(box));
  }
  // A key other than a modifier takes the tooltip away, as on Windows; Qt keeps it there
  // while the user types.
  if (event->type() == QEvent::KeyPress && QToolTip::isVisible()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key < Qt::Key_Shift || key > Qt::Key_ScrollLock) QToolTip::hideText();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zelvar
