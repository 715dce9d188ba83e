// The paste hint's balloon as a user sees it under Wayland, where the compositor places it
// and tells nobody where: run on a headless sway by tests/robustness/run_with_sway.sh,
// found by its colour in grim's screenshots.

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QToolTip>
#include <cstdlib>
#include <optional>

#include "tests/support/converter_window.h"

namespace {

// What a program printed; empty when it failed.
QByteArray Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return {};
  return process.readAllStandardOutput();
}

QImage Screenshot() {
  return QImage::fromData(Run("grim", {"-t", "ppm", "-"}), "PPM")
      .convertToFormat(QImage::Format_RGB32);
}

QJsonObject FindPid(const QJsonObject& node, qint64 pid) {
  if (node.value("pid").toInteger() == pid) return node;
  for (const char* list : {"nodes", "floating_nodes"})
    for (const QJsonValue child : node.value(list).toArray())
      if (QJsonObject found = FindPid(child.toObject(), pid); !found.isEmpty()) return found;
  return {};
}

QRect Rect(const QJsonValue& value) {
  const QJsonObject rect = value.toObject();
  return QRect(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
               rect.value("height").toInt());
}

// Where sway shows this process's window: its contents, in the output's pixels; null while
// it has none mapped.
QRect WindowOnScreen() {
  const QJsonObject node =
      FindPid(QJsonDocument::fromJson(Run("swaymsg", {"-t", "get_tree"})).object(),
              QCoreApplication::applicationPid());
  if (node.isEmpty()) return {};
  const QRect inside = Rect(node.value("window_rect"));
  return inside.translated(Rect(node.value("rect")).topLeft());
}

// Whether the screen shows the window as Qt draws it at `at`, but for `skip` (a box whose
// caret blinks).
bool Shows(const QImage& screen, const QImage& window, QPoint at, const QRect& skip) {
  if (!screen.rect().contains(QRect(at, window.size()))) return false;
  for (int y = 0; y < window.height(); ++y)
    for (int x = 0; x < window.width(); ++x)
      if (!skip.contains(x, y) && window.pixel(x, y) != screen.pixel(at + QPoint(x, y)))
        return false;
  return true;
}

// The balloon on the screen, found by its fill colour, which nothing else there has.
struct Seen {
  QRect fill;  // all of its fill: the body and the tail above it, less their outline
  QPoint tip;  // the tail's tip, its outline's top end
};
std::optional<Seen> FindBalloon(const QImage& screen, QRgb fill) {
  QRect box;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      if (screen.pixel(x, y) == fill) box |= QRect(x, y, 1, 1);
  if (box.isNull()) return std::nullopt;
  // The tail narrows to its tip, its outline on the left and its fill right of it.
  int left = screen.width();
  for (int y = box.top(); y <= box.top() + 1; ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (screen.pixel(x, y) == fill) left = std::min(left, x);
  return Seen{box, QPoint(left - 1, box.top() - 1)};
}

}  // namespace

class BalloonWaylandTest : public QObject {
  Q_OBJECT

 private slots:
  // Wherever the window lies on the screen, the balloon's tail points at the caret, just
  // below the box, and its rounded corners show what lies under them. Near the screen's
  // right edge a popup that crossed it would be slid back, away from the caret.
  void tailAtCaret_data() {
    QTest::addColumn<int>("fromRight");  // the window's frame this far from the screen's
                                         // right edge; -1: where sway puts it, centred
    QTest::newRow("centred") << -1;
    QTest::newRow("near the right edge") << 20;
  }
  void tailAtCaret() {
    QFETCH(int, fromRight);
    zelvar::testing::LoggedWindow logged;
    zelvar::Main& window = logged.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QRect at;
    QTRY_VERIFY_WITH_TIMEOUT(!(at = WindowOnScreen()).isNull(), 10000);
    if (fromRight >= 0) {
      const int frame = 2;  // default_border normal 2, around the window's sides
      const int x = Screenshot().width() - fromRight - frame - at.width() - frame;
      Run("swaymsg", {QString("[pid=%1] move position %2 300")
                          .arg(QCoreApplication::applicationPid())
                          .arg(x)});
      QTRY_VERIFY_WITH_TIMEOUT((at = WindowOnScreen()).left() == x + frame, 10000);
    }
    QLineEdit* dec = window.findChild<QLineEdit*>("TextDec");
    QVERIFY(dec);
    const QRect decInWindow(dec->mapTo(&window, QPoint(0, 0)), dec->size());
    const auto drawn = [&window] {
      return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Once the screen shows the window as Qt draws it where sway says it is (which moves a
    // window it has just mapped once more, as it adds the title bar).
    QImage before;
    QTRY_VERIFY_WITH_TIMEOUT(
        Shows(before = Screenshot(), drawn(), (at = WindowOnScreen()).topLeft(), decInWindow),
        10000);
    const QRgb fill = QToolTip::palette().color(QPalette::ToolTipBase).rgb();
    QVERIFY2(!FindBalloon(before, fill), "the balloon's fill colour is on the screen already");

    zelvar::testing::PasteInto(dec, "12345 67890");
    QCOMPARE(dec->text(), QString("12345"));
    QImage after;
    std::optional<Seen> seen;
    QTRY_VERIFY_WITH_TIMEOUT((seen = FindBalloon(after = Screenshot(), fill)), 10000);

    const QRect cursor = dec->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The caret's column at the box's lower edge.
    const QPoint caret =
        at.topLeft() + dec->mapTo(&window, QPoint(cursor.center().x(), dec->height()));
    QVERIFY2(
        std::abs(seen->tip.x() - caret.x()) <= 2,
        qPrintable(
            QString("the tail's tip at x %1, the caret at %2").arg(seen->tip.x()).arg(caret.x())));
    QVERIFY2(seen->tip.y() >= caret.y() - 4 && seen->tip.y() <= caret.y() + 2,
             qPrintable(QString("the tail's tip at y %1, the box's bottom at %2")
                            .arg(seen->tip.y())
                            .arg(caret.y())));
    // The body's lower corners: their very corner pixels lie outside its rounding.
    const int bottom = seen->fill.bottom() + 1;
    for (const int x : {seen->fill.left() - 1, seen->fill.right() + 1}) {
      const QPoint corner(x, bottom);
      QVERIFY2(after.pixel(corner) == before.pixel(corner),
               qPrintable(QString("at the balloon's corner (%1, %2) the screen shows #%3, "
                                  "not #%4 as under it")
                              .arg(x)
                              .arg(bottom)
                              .arg(after.pixel(corner) & 0xffffff, 6, 16, QChar('0'))
                              .arg(before.pixel(corner) & 0xffffff, 6, 16, QChar('0'))));
    }
  }
};

int main(int argc, char** argv) {
  // Without Qt's Wayland platform there is nothing to see.
  if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         "/platforms/libqwayland-generic.so"))
    return 77;
  QApplication app(argc, argv);
  BalloonWaylandTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "balloon_wayland_test.moc"
