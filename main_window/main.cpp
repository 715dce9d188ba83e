// The converter window: its controls, their places and dress, its event handlers, and the
// role that screen readers are given for it.
#include "main_window/main.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QToolTip>
#include <utility>

#include "fault_report/fault_report.h"
#include "look/colours.h"
#include "look/dither.h"
#include "look/window_look.h"
#include "main_window/bold_font.h"
#include "main_window/number_forms_ui.h"
#include "main_window/paste_hint.h"
#include "placement/window_manager.h"
#include "version/version.h"

namespace zelvar {

namespace {

// The longest text a box keeps from one change by the user.
constexpr int kLimit = static_cast<int>(kLongestNumber);

using namespace colours;

// A window of the plain kind, the main window, is a frame to a screen reader, as an
// application's main window is on every desktop; Qt would call it a mere client area
// ("filler"), and it tells screen readers only of frames that it activates.
QAccessibleInterface* FrameRole(const QString& className, QObject* object) {
  const QMetaObject* kind = object ? object->metaObject() : nullptr;
  if (!kind || className != QLatin1String(kind->className())) return nullptr;
  if (kind != &QWidget::staticMetaObject && kind->superClass() != &QWidget::staticMetaObject)
    return nullptr;
  auto* window = static_cast<QWidget*>(object);
  if (!window->isWindow() || window->windowType() != Qt::Window) return nullptr;
  return new QAccessibleWidget(window, QAccessible::Window);
}

// Before any window exists: the first query of a window fixes its interface.
void InstallFrameRole() { QAccessible::installFactory(&FrameRole); }
Q_COREAPP_STARTUP_FUNCTION(InstallFrameRole)

}  // namespace

Main::Main(FaultReport& report, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      report_(report) {
  setWindowTitle(QString::fromUtf8(version::kTitle));
  setFixedSize(Twips(0, 0, 5490, 855).size());
  // The boxes' font, for the controls to inherit as they are made.
  setFont(BoldFont(8.25));

  // Created in tab order, so the focus chain needs no reordering afterwards.
  {
    // A new box lays its empty text out at once, first in the application's font and then
    // in its own, and each font's first use costs the start about a millisecond: the boxes
    // are made while the application's font is theirs, and it is then put back. Qt then
    // keeps that font even where the desktop's font changes; the controls have their own,
    // so only tooltips and the About box's description would have followed.
    const QFont applicationFont = QGuiApplication::font();
    QGuiApplication::setFont(font());
    TextDec = new QLineEdit(this);
    TextHex = new QLineEdit(this);
    QGuiApplication::setFont(applicationFont);
  }
  Command1 = new QPushButton(QStringLiteral("Copy"), this);
  Command3 = new QPushButton(QStringLiteral("About"), this);
  Command2 = new QPushButton(QStringLiteral("Copy"), this);
  Command4 = new QPushButton(QStringLiteral("Exit"), this);
  Label1 = new QLabel(QStringLiteral("DEC:"), this);
  Label2 = new QLabel(QStringLiteral("HEX:"), this);

  const Control controls[] = {
      {Label1, "Label1", Twips(120, 120, 615, 255), BoldFont(9.75), {}, {}, {}},
      {Label2, "Label2", Twips(120, 480, 615, 255), BoldFont(9.75), {}, {}, {}},
      // The boxes are named by their labels (the labels' buddies, below).
      {TextDec, "TextDec", Twips(720, 120, 2895, 285), BoldFont(8.25), QString(),
       QStringLiteral("Whole number in decimal, up to 50 digits; the hexadecimal box follows it"),
       kRed},
      {TextHex, "TextHex", Twips(720, 480, 2895, 285), BoldFont(8.25), QString(),
       QStringLiteral("Whole number in hexadecimal; the decimal box follows it"), kYellow},
      {Command1, "Command1", Twips(3690, 90, 735, 300), BoldFont(8.25),
       QStringLiteral("Copy the decimal number"),
       QStringLiteral("Put the decimal number on the clipboard"), kRed},
      {Command2, "Command2", Twips(3720, 435, 735, 300), BoldFont(8.25),
       QStringLiteral("Copy the hexadecimal number"),
       QStringLiteral("Put the hexadecimal number on the clipboard"), kYellow},
      {Command3, "Command3", Twips(4680, 90, 735, 300), BoldFont(8.25),
       QStringLiteral("About Zelvar"), QStringLiteral("Show the version and description of Zelvar"),
       kGreen},
      {Command4, "Command4", Twips(4680, 450, 735, 300), BoldFont(8.25),
       QStringLiteral("Exit Zelvar"), QStringLiteral("Close every Zelvar window and quit"), kGreen},
  };
  DressControls(controls);

  for (QLabel* label : {Label1, Label2}) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
  }
  // A screen reader reads each box by its visible label and finds the label tied to it
  // (labelled-by).
  Label1->setBuddy(TextDec);
  Label2->setBuddy(TextHex);
  // The boxes paint every pixel of their own (frame and face), so the gradient under
  // them need not be painted again on every keystroke.
  TextDec->setAttribute(Qt::WA_OpaquePaintEvent);
  TextHex->setAttribute(Qt::WA_OpaquePaintEvent);
  // Enter presses the focused button, as Space does: the habit of Windows, and of the
  // About box.
  for (QPushButton* button : {Command1, Command2, Command3, Command4}) button->setAutoDefault(true);

  connect(TextDec, &QLineEdit::textChanged, this, [this] { TextDec_Change(); });
  connect(TextHex, &QLineEdit::textChanged, this, [this] { TextHex_Change(); });
  connect(Command1, &QPushButton::clicked, this, &Main::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Main::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Main::aboutRequested);
  connect(Command4, &QPushButton::clicked, this, &Main::Command4_Click);
  TextDec->installEventFilter(this);
  TextHex->installEventFilter(this);
  // Paste Number, the copy formats and the size tooltips, beside the handlers above.
  new NumberFormsUi(*TextDec, *TextHex, *Command1, *Command2, this);
  // A balloon at a box when a paste loses more than leading zeros; after the handlers.
  pasteHint_ = new PasteHint(*TextDec, *TextHex, kLimit, *this);
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &Main::ClearBoxes);

  Load();

  // Opens centred on its screen, with the focus in the first box of the tab order.
  CentreOnScreen(*this);
  OfferAlwaysOnTop(*this);
  TextDec->setFocus(Qt::OtherFocusReason);
}

void Main::Load() {
  Dither(*this);
  tables_ = BuildTables();
}

bool Main::FocusIs(const QString& name) const {
  const QWidget* w = focusWidget();
  return w && w->objectName() == name;
}

bool Main::GuardMovingFocus(QLineEdit* box) {
  if (FocusIs(box->objectName())) return true;
  // The other handler's conversion: not a change of the user's.
  if (writing_ == box) return false;
  // A change the program did not make, in a box without the focus: a drop, or a screen
  // reader setting the text. It is the user's; moving the focus in first lets the handler
  // take it, so the boxes never disagree.
  box->setFocus(Qt::OtherFocusReason);
  return FocusIs(box->objectName());
}

void Main::Write(QLineEdit* box, const QString& text) {
  // Writing the text the box already holds would raise no change, but the toolkit would
  // still clear the box's undo history.
  if (box->text() == text) return;
  QLineEdit* const outer = std::exchange(writing_, box);
  box->setText(text);
  writing_ = outer;
}

std::optional<Main::Converted> Main::LimitCleanConvert(
    QLineEdit* box, std::string (*clean)(std::string&), QLineEdit* follower,
    std::string (*convert)(std::string_view, const Tables&)) {
  if (!GuardMovingFocus(box)) return std::nullopt;
  const QString typed = box->text();
  if (typed.size() > kLimit) {
    // The nested run raised by this change does the rest on the shortened text.
    Write(box, typed.left(kLimit));
    return std::nullopt;
  }
  std::string text = typed.toStdString();
  // A text that was not clean runs the handler once more, nested, on the clean text; this
  // run then goes on with that same text.
  text = clean(text);
  Write(box, QString::fromStdString(text));
  box->setCursorPosition(int(text.size()));
  std::string converted = convert(text, tables_);
  Write(follower, QString::fromStdString(converted));
  // The box that follows shows its number from the first digit, as a box whose text the
  // program sets does on Windows; Qt would leave it scrolled to the last one.
  follower->setCursorPosition(0);
  return Converted{std::move(text), std::move(converted)};
}

void Main::TextDec_Change() {
  const std::optional<Converted> run = LimitCleanConvert(TextDec, CleanDec, TextHex, ToHex);
  if (!run) return;
  // The back-check: the hexadecimal result, converted back, must give the decimal text.
  if (ToDec(run->conversion, tables_) == run->text) return;
  report_.WriteLog(*this, QString::fromStdString(run->text),
                   QString::fromStdString(run->conversion));
}

void Main::TextHex_Change() { LimitCleanConvert(TextHex, CleanHex, TextDec, ToDec); }

void Main::Command1_Click() { QGuiApplication::clipboard()->setText(TextDec->text()); }

void Main::Command2_Click() { QGuiApplication::clipboard()->setText(TextHex->text()); }

void Main::ClearBoxes() {
  // A balloon or a tooltip goes first, alone.
  if (pasteHint_->DismissBalloon()) return;
  if (QToolTip::isVisible()) {
    QToolTip::hideText();
    // At once: Qt's hiding fades the tip out, and a second Esc would find it still shown.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->inherits("QTipLabel")) window->hide();
    return;
  }
  QLineEdit* const box = focusWidget() == TextHex ? TextHex : TextDec;
  QLineEdit* const other = box == TextHex ? TextDec : TextHex;
  if (box->text().isEmpty() && other->text().isEmpty()) return;
  if (focusWidget() != box) box->setFocus(Qt::OtherFocusReason);
  // One edit of the box, which its Ctrl+Z gives back; its handler makes the other box
  // follow, and an empty DEC makes HEX "0", which is emptied too, as the window starts.
  box->selectAll();
  box->del();
  Write(other, QString());
}

void Main::Command4_Click() {
  QApplication::closeAllWindows();
  QCoreApplication::exit(0);
}

bool Main::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  return AlwaysOnTopCommand(*this, eventType, message, result) ||
         QWidget::nativeEvent(eventType, message, result);
}

bool Main::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box || (box != TextDec && box != TextHex)) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn: {
      // GotFocus selects the whole text, so that typing replaces it. Coming back from
      // another window or from the box's own context menu is no new focus.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) box->selectAll();
      break;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      // Ctrl+Y redoes, as on Windows; the toolkit's key scheme for X11 knows only
      // Ctrl+Shift+Z, which works as well.
      const auto* key = static_cast<QKeyEvent*>(event);
      // A paste from a clipboard that offers no text at all (only HTML, or an image)
      // would still delete the selection: it changes nothing instead. Empty text is text.
      if (event->type() == QEvent::KeyPress && key->matches(QKeySequence::Paste)) {
        const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
        if (!offered || !offered->hasText()) return true;
      }
      if (key->key() != Qt::Key_Y || key->modifiers() != Qt::ControlModifier) break;
      if (event->type() == QEvent::KeyPress) box->redo();
      event->accept();
      return true;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelvar
