// The floor for start-up time and memory: a bare Qt Widgets window with the same eight
// controls in the same places as Zelvar's window, nothing else.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.setFixedSize(366, 57);
  struct Place {
    QWidget* w;
    QRect r;
  };
  const Place places[] = {
      {new QLabel(QStringLiteral("DEC:"), &window), QRect(8, 8, 41, 17)},
      {new QLabel(QStringLiteral("HEX:"), &window), QRect(8, 32, 41, 17)},
      {new QLineEdit(&window), QRect(48, 8, 193, 19)},
      {new QLineEdit(&window), QRect(48, 32, 193, 19)},
      {new QPushButton(QStringLiteral("Copy"), &window), QRect(246, 6, 49, 20)},
      {new QPushButton(QStringLiteral("Copy"), &window), QRect(248, 29, 49, 20)},
      {new QPushButton(QStringLiteral("About"), &window), QRect(312, 6, 49, 20)},
      {new QPushButton(QStringLiteral("Exit"), &window), QRect(312, 30, 49, 20)},
  };
  for (const Place& p : places) p.w->setGeometry(p.r);
  window.show();
  return app.exec();
}
