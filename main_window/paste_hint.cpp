// The paste hint: which changes of a box are pastes, what the box's handler dropped of
// one, and the balloon's words for it.

#include "main_window/paste_hint.h"

#include <QClipboard>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <utility>

#include "main_window/balloon.h"
#include "main_window/number_forms_ui.h"

namespace zelvar {

namespace {

// Longer pasted texts are shown by their two ends.
constexpr qsizetype kShownText = 40;

// The character at `at` of text as the hint names it: visible ones in double quotes,
// blanks and controls by name.
QString CharacterAt(const QString& text, qsizetype at) {
  const QChar c = text[at];
  if (c == QLatin1Char(' ')) return QStringLiteral("a blank");
  if (c == QLatin1Char('\t')) return QStringLiteral("a tab");
  if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) return QStringLiteral("a line break");
  const bool pair = c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
  const char32_t code = pair ? QChar::surrogateToUcs4(c, text[at + 1]) : c.unicode();
  if (!QChar::isPrint(code) || QChar::isSpace(code))
    return QStringLiteral("the character U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
  return QLatin1Char('"') + text.mid(at, pair ? 2 : 1) + QLatin1Char('"');
}

// The pasted text in quotes, on one line, its middle left out where it is long.
QString Quoted(QString text) {
  for (QChar& c : text)
    if (!c.isPrint() && !c.isSurrogate()) c = QLatin1Char(' ');
  if (text.size() > kShownText) text = text.left(kShownText - 12) + QChar(0x2026) + text.right(11);
  return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

PasteHint::PasteHint(QLineEdit& textDec, QLineEdit& textHex, int limit, QWidget& window)
    : QObject(&window), TextDec(textDec), TextHex(textHex), limit_(limit), window_(window) {
  for (QLineEdit* box : {&TextDec, &TextHex}) {
    box->installEventFilter(this);
    // A user's edit raises textEdited with the edited text before any textChanged, and so
    // before the box's handler; this object's textChanged comes after the handler's.
    connect(box, &QLineEdit::textEdited, this, [this, box] { Edited(*box); });
    connect(box, &QLineEdit::textChanged, this, [this, box] { Changed(*box); });
  }
}

void PasteHint::SetTimeout(int ms) {
  timeout_ = ms;
  if (balloon_) balloon_->SetTimeout(ms);
}

bool PasteHint::DismissBalloon() {
  if (!balloon_ || !balloon_->isVisible()) return false;
  balloon_->Dismiss();
  return true;
}

bool PasteHint::eventFilter(QObject* watched, QEvent* event) {
  // Every way in that can edit a box passes here first: keys and the input method type,
  // a paste key, a click, the context menu and a drop bring text at once.
  switch (event->type()) {
    case QEvent::KeyPress:
      typing_ = !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste);
      source_ = Source::Clipboard;
      break;
    case QEvent::InputMethod:
      typing_ = true;
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
      typing_ = false;
      source_ = event->type() == QEvent::MouseButtonRelease &&
                        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton
                    ? Source::Selection
                    : Source::Clipboard;
      break;
    case QEvent::Drop: {
      typing_ = false;
      source_ = Source::Drop;
      const QMimeData* mime = static_cast<QDropEvent*>(event)->mimeData();
      dropped_ = mime ? mime->text() : QString();
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void PasteHint::Edited(QLineEdit& box) {
  if (typing_) return;
  edited_ = &box;
  raw_ = box.text();
}

void PasteHint::Changed(QLineEdit& box) {
  // The first change after the edit is the innermost run of the handler, which leaves the
  // box as the edit ends; the runs around it write the same text again.
  if (edited_ != &box) return;
  edited_ = nullptr;
  const QString text = HintText(box, std::exchange(raw_, QString()));
  if (text.isEmpty()) return;
  if (!balloon_) {
    balloon_ = new Balloon(window_);
    if (timeout_ > 0) balloon_->SetTimeout(timeout_);
  }
  const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
  balloon_->ShowAt(box, QPoint(caret.center().x(), 0), text);
}

QString PasteHint::HintText(QLineEdit& box, const QString& raw) const {
  // The handler keeps the digits that follow the leading zeros up to its cut, so the cut
  // fell where the kept digits end.
  const QString kept = box.text();
  qsizetype zeros = 0;
  while (zeros < raw.size() && raw[zeros] == QLatin1Char('0')) ++zeros;
  const qsizetype cut = zeros + kept.size();
  if (cut >= raw.size()) return {};  // nothing went but leading zeros

  QString hint = kept.isEmpty() ? QStringLiteral("Nothing was kept") : "Pasted as " + kept;
  hint += cut >= limit_ ? QStringLiteral(": the text was cut after %1 characters.").arg(limit_)
                        : ": the text was cut at " + CharacterAt(raw, cut) + '.';

  const bool hex = &box == &TextHex;
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QString pasted = source_ == Source::Drop        ? dropped_
                         : source_ == Source::Selection ? clipboard->text(QClipboard::Selection)
                                                        : clipboard->text();
  const PastedNumber number = ReadPastedText(pasted, hex ? NumberBase::Hex : NumberBase::Dec);
  if (!number.Accepted())
    return hint + " Paste Number reads no number either: " + QString::fromStdString(number.Refusal);
  QString digits = QString::fromStdString(number.Digits);
  if (hex) digits = digits.toUpper();  // as the box shows them
  const QString key = PasteNumberKey().toString(QKeySequence::NativeText);
  // Paste Number reads the clipboard, which need not hold a dropped or middle-clicked text.
  if (source_ == Source::Clipboard || clipboard->text() == pasted)
    return hint + ' ' + key + " reads " + Quoted(pasted) + " as " + digits + '.';
  return hint + " Copied, " + Quoted(pasted) + " is read as " + digits + " by " + key + '.';
}

}  // namespace zelvar
