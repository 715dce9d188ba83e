// The paste hint: which changes of a box are pastes, what the box's handler dropped of
// one, and the balloon's words for it.

#include "main_window/paste_hint.h"

#include <QDropEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "main_window/balloon.h"
#include "main_window/number_forms_ui.h"

namespace zelvar {

namespace {

// Longer pasted texts are shown by their two ends.
constexpr qsizetype kShownText = 40;

// The character at `at` of text as the hint names it: visible ones in double quotes,
// blanks and controls by name, the others by their code point as the refusals give it.
QString CharacterAt(const QString& text, qsizetype at) {
  const QChar c = text[at];
  if (c == QLatin1Char(' ')) return QStringLiteral("a blank");
  if (c == QLatin1Char('\t')) return QStringLiteral("a tab");
  if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) return QStringLiteral("a line break");
  const bool pair = c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
  const char32_t code = pair ? QChar::surrogateToUcs4(c, text[at + 1]) : c.unicode();
  if (!QChar::isPrint(code) || QChar::isSpace(code))
    return QStringLiteral("the character U+") +
           QStringLiteral("%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
  return QLatin1Char('"') + text.mid(at, pair ? 2 : 1) + QLatin1Char('"');
}

// The pasted text in quotes, on one line, its middle left out where it is long.
QString Quoted(const QString& text) {
  // Cut before anything else: the text may be the box's whole length limit.
  QString shown =
      text.size() > kShownText ? text.left(kShownText - 12) + QChar(0x2026) + text.right(11) : text;
  for (QChar& c : shown)
    if (!c.isPrint() && !c.isSurrogate()) c = QLatin1Char(' ');
  return QLatin1Char('"') + shown + QLatin1Char('"');
}

bool IsBlankOrBreak(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
         c == QLatin1Char('\r');
}

// Whether text holds the number kept and nothing else: its digits between blanks, tabs and
// line breaks at either end, after leading zeros. Stops at the first difference, so a huge
// text costs only its blanks at both ends and its leading zeros.
bool HoldsOnly(const QString& text, const QString& kept) {
  qsizetype begin = 0, end = text.size();
  while (end > begin && IsBlankOrBreak(text[end - 1])) --end;
  while (begin < end && IsBlankOrBreak(text[begin])) ++begin;
  while (begin < end && text[begin] == QLatin1Char('0')) ++begin;
  // The box shows hexadecimal digits upper-cased.
  return QStringView(text).sliced(begin, end - begin).compare(kept, Qt::CaseInsensitive) == 0;
}

// Whether Paste Number's reading of a text is the number kept: what went was no digit of
// it but a mark ("FFh", "123n") or a blank of another script.
bool ReadsAs(const PastedNumber& number, NumberBase base, const QString& kept) {
  if (!number.Accepted()) return false;
  // As the box's handler cleans its text: upper case, zero as nothing.
  std::string digits = number.Digits;
  if (base == NumberBase::Hex)
    CleanHex(digits);
  else
    CleanDec(digits);
  return QString::fromStdString(digits) == kept;
}

}  // namespace

PasteHint::PasteHint(QLineEdit& textDec, QLineEdit& textHex, int limit, QWidget& window)
    : QObject(&window), TextDec(textDec), TextHex(textHex), limit_(limit), window_(window) {
  for (QLineEdit* box : {&TextDec, &TextHex}) {
    box->installEventFilter(this);
    // The box's own length limit cuts a paste before its handler sees it, and would hide
    // what went (the 5 of 32,767 zeros and a 5). Raising the limit would cost a huge paste
    // time: the toolkit copies what it keeps once per character kept.
    connect(box, &QLineEdit::inputRejected, this, [this] { rejected_ = true; });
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

void PasteHint::NoteInsertion(QLineEdit& box, int at, int replaced) {
  insertAt_ = at;
  replaced_ = replaced;
  sizeBefore_ = box.text().size();
  rejected_ = false;
}

bool PasteHint::eventFilter(QObject* watched, QEvent* event) {
  // Every way in that can edit a box passes here first: keys and the input method type,
  // a paste key, a click, the context menu and a drop bring text at once.
  auto& box = static_cast<QLineEdit&>(*watched);
  const auto noteSelection = [this, &box] {
    NoteInsertion(box, box.hasSelectedText() ? box.selectionStart() : box.cursorPosition(),
                  box.selectionLength());
  };
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      typing_ = !key->matches(QKeySequence::Paste);
      if (typing_) break;  // a typed key brings no text at once: nothing to note
      // Ctrl+Shift+Insert pastes the selection under X11's key scheme.
      source_ = key->key() == Qt::Key_Insert &&
                        key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                    ? Source::Selection
                    : Source::Clipboard;
      noteSelection();
      break;
    }
    case QEvent::InputMethod:
      typing_ = true;
      break;
    case QEvent::MouseButtonRelease:
      typing_ = false;
      // A middle click drops the selection of the box's text and pastes at the caret
      // that its press has put there.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        source_ = Source::Selection;
        NoteInsertion(box, box.cursorPosition(), 0);
      } else {
        source_ = Source::Clipboard;
        noteSelection();
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::ContextMenu:
      typing_ = false;
      source_ = Source::Clipboard;
      noteSelection();
      break;
    case QEvent::Drop:
      typing_ = false;
      source_ = Source::Drop;
      // The text goes in where the drop lands, the selection left alone.
      NoteInsertion(box,
                    box.cursorPositionAt(static_cast<QDropEvent*>(event)->position().toPoint()), 0);
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void PasteHint::Edited(QLineEdit& box) {
  if (typing_) return;
  edited_ = &box;
  raw_ = box.text();
  // What the edit brought: the new text less what it kept of the old one.
  const qsizetype brought = raw_.size() - (sizeBefore_ - replaced_);
  received_ = insertAt_ >= 0 && brought >= 0 && insertAt_ + brought <= raw_.size()
                  ? raw_.mid(insertAt_, brought)
                  : raw_;
  whole_ = !std::exchange(rejected_, false);
}

void PasteHint::Changed(QLineEdit& box) {
  // The first change after the edit is the innermost run of the handler, which leaves the
  // box as the edit ends; the runs around it write the same text again.
  if (edited_ != &box) return;
  edited_ = nullptr;
  const QString text =
      HintText(box, std::exchange(raw_, QString()), std::exchange(received_, QString()), whole_);
  if (text.isEmpty()) return;
  if (!balloon_) {
    balloon_ = new Balloon(window_);
    if (timeout_ > 0) balloon_->SetTimeout(timeout_);
  }
  const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
  balloon_->ShowAt(box, QPoint(caret.center().x(), 0), text);
}

QString PasteHint::HintText(QLineEdit& box, const QString& raw, const QString& received,
                            bool whole) const {
  // Nothing lost but blanks and line breaks around the number and its leading zeros, or
  // what Paste Number reads past as well. Of a paste that the box's limit cut, what went
  // is unseen.
  const QString kept = box.text();
  if (whole && HoldsOnly(raw, kept)) return {};
  const bool hex = &box == &TextHex;
  const NumberBase base = hex ? NumberBase::Hex : NumberBase::Dec;
  const PastedNumber number = whole ? ReadPastedText(received, base) : PastedNumber{};
  // The box's text is the pasted one where the box held nothing else.
  if (whole &&
      ReadsAs(raw.size() == received.size() ? number : ReadPastedText(raw, base), base, kept))
    return {};

  // The handler keeps the digits that follow the leading zeros up to its cut, so the cut
  // fell where the kept digits end.
  qsizetype zeros = 0;
  while (zeros < raw.size() && raw[zeros] == QLatin1Char('0')) ++zeros;
  const qsizetype cut = zeros + kept.size();
  QString hint = kept.isEmpty() ? QStringLiteral("Nothing was kept") : "Pasted as " + kept;
  hint += cut >= limit_ || cut >= raw.size()
              ? QStringLiteral(": the text was cut after %1 characters.").arg(limit_)
              : ": the text was cut at " + CharacterAt(raw, cut) + '.';

  // What Paste Number makes of the same text, which the box took in whole, or else that it
  // took in part of it only.
  if (!whole)
    return hint + QStringLiteral(
                      " The box took in only the first %1 characters of the paste; "
                      "Paste Number reads a text of up to %2 KiB.")
                      .arg(received.size())
                      .arg(kLongestPastedText / 1024);
  if (!number.Accepted())
    return hint + " Paste Number reads no number either: " + QString::fromStdString(number.Refusal);
  QString digits = QString::fromStdString(number.Digits);
  if (hex) digits = digits.toUpper();  // as the box shows them
  // The sentences are English, and so are the keys' names, whatever the user's language.
  const QString key = PasteNumberKey().toString(QKeySequence::PortableText);
  if (source_ == Source::Clipboard)
    return hint + ' ' + key + " reads " + Quoted(received) + " as " + digits + '.';
  // Paste Number reads the clipboard, which need not hold this text: nothing is said of it.
  const QString what = source_ == Source::Selection ? QStringLiteral("the selected text")
                                                    : QStringLiteral("the dropped text");
  return hint + ' ' + key + " reads the clipboard; copied there, " + what + ' ' + Quoted(received) +
         " would give " + digits + '.';
}

}  // namespace zelvar
