#include "assets/pictures.h"

#include <QString>
#include <array>

#include "assets/picture_files.h"

namespace orvalen {
namespace {

// Decodes one embedded picture as Format_RGB32.
QImage Load(const QString& FileName) {
  return QImage(QStringLiteral(":/pictures/") + FileName).convertToFormat(QImage::Format_RGB32);
}

// Every picture but the program icon, decoded once on first use.
struct DecodedPictures {
  QImage Background;
  std::array<QImage, PlanetCount> PlanetIcons;
  QImage Logo;
  std::array<QImage, 4> Flags;
};

const DecodedPictures& Pictures() {
  static const DecodedPictures Decoded = [] {
    DecodedPictures Result;
    Result.Background = Load(picture_files::Background);
    for (int i = 0; i < PlanetCount; ++i) {
      Result.PlanetIcons[i] = Load(picture_files::PlanetIcons[i]);
    }
    Result.Logo = Load(picture_files::Logo);
    for (std::size_t i = 0; i < Result.Flags.size(); ++i) {
      Result.Flags[i] = Load(picture_files::Flags[i]);
    }
    return Result;
  }();
  return Decoded;
}

}  // namespace

QImage BackgroundPicture() { return Pictures().Background; }

QImage PlanetIconPicture(int Planet) {
  if (Planet < 0 || Planet >= PlanetCount) {
    return QImage();
  }
  return Pictures().PlanetIcons[Planet];
}

QImage LogoPicture() { return Pictures().Logo; }

QImage FlagPicture(Flag Which) { return Pictures().Flags.at(static_cast<std::size_t>(Which)); }

QIcon ProgramIcon() {
  QIcon Icon;
  for (int Size : picture_files::ProgramIconSizes) {
    Icon.addFile(QStringLiteral(":/pictures/") +
                     QString::fromLatin1(picture_files::ProgramIconPattern).arg(Size),
                 QSize(Size, Size));
  }
  return Icon;
}

QImage WithTransparentColor(const QImage& Picture) {
  if (Picture.isNull()) {
    return QImage();
  }
  QImage Result = Picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb Key = Result.pixel(0, Result.height() - 1) | 0xff000000u;
  for (int y = 0; y < Result.height(); ++y) {
    auto* Line = reinterpret_cast<QRgb*>(Result.scanLine(y));
    for (int x = 0; x < Result.width(); ++x) {
      const QRgb Colour = Line[x] | 0xff000000u;
      Line[x] = Colour == Key ? 0u : Colour;
    }
  }
  return Result;
}

}  // namespace orvalen
