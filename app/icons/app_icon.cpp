#include "app/icons/app_icon.h"

#include <QString>

namespace zelvar {

QIcon AppIcon() {
  QIcon icon(QStringLiteral(":/zelvar/zelvar.png"));
  for (int size : {16, 24, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/zelvar/zelvar-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace zelvar
