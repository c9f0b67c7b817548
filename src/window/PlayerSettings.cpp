/*
 * Keeps the player's choices and best results as keys of one INI file through QSettings. Every
 * getter and setter first tests settings_: without it a read gives false, an empty array or no
 * result, and a write does nothing. SetBest and Best build their group by the same call, so both
 * must be given the same path text and piece count.
 */
#include "window/PlayerSettings.h"

#include <QSettings>
#include <QUrl>

namespace window {
namespace {

const QString PictureOpenKey = QStringLiteral("PictureWindow/open");
const QString PictureGeometryKey = QStringLiteral("PictureWindow/geometry");
const QString RecordShownKey = QStringLiteral("Record/shown");

// One group for each picture and piece count. The path is percent-encoded, so
// that its slashes make no groups of their own.
QString BestGroup(const QString& picturePath, int piecesPerSide) {
    return QStringLiteral("Best/%1/%2x%2")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(picturePath)))
        .arg(piecesPerSide);
}

}  // namespace

PlayerSettings::PlayerSettings(const QString& file) {
    // An empty file name leaves settings_ null, the state the other methods test for.
    if (!file.isEmpty()) settings_ = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

// Defined here, where QSettings is a complete type; unique_ptr could not delete it from the
// header's forward declaration.
PlayerSettings::~PlayerSettings() = default;

bool PlayerSettings::PictureWindowOpen() const {
    return settings_ && settings_->value(PictureOpenKey, false).toBool();
}

void PlayerSettings::SetPictureWindowOpen(bool open) {
    if (settings_) settings_->setValue(PictureOpenKey, open);
}

QByteArray PlayerSettings::PictureWindowGeometry() const {
    return settings_ ? settings_->value(PictureGeometryKey).toByteArray() : QByteArray();
}

void PlayerSettings::SetPictureWindowGeometry(const QByteArray& geometry) {
    if (settings_) settings_->setValue(PictureGeometryKey, geometry);
}

bool PlayerSettings::RecordShown() const { return settings_ && settings_->value(RecordShownKey, false).toBool(); }

void PlayerSettings::SetRecordShown(bool shown) {
    if (settings_) settings_->setValue(RecordShownKey, shown);
}

std::optional<game::Result> PlayerSettings::Best(const QString& picturePath, int piecesPerSide) const {
    if (!settings_) return std::nullopt;
    const QString group = BestGroup(picturePath, piecesPerSide);
    bool movesRead = false, secondsRead = false;
    // A missing key gives an invalid QVariant, whose conversion sets the flag to false, so half a
    // record counts as none.
    const qlonglong moves = settings_->value(group + QStringLiteral("/moves")).toLongLong(&movesRead);
    const qlonglong seconds = settings_->value(group + QStringLiteral("/seconds")).toLongLong(&secondsRead);
    // A hand-edited file may say anything: only a real game's figures count.
    if (!movesRead || !secondsRead || moves < 1 || moves > 1'000'000'000 || seconds < 0) return std::nullopt;
    // The cast cannot overflow: the limit of 1'000'000'000 fits even a 32-bit long.
    return game::Result{static_cast<long>(moves), seconds};
}

// Overwrites what is kept without comparing; the caller decides which result is the better.
void PlayerSettings::SetBest(const QString& picturePath, int piecesPerSide, const game::Result& best) {
    if (!settings_) return;
    const QString group = BestGroup(picturePath, piecesPerSide);
    settings_->setValue(group + QStringLiteral("/moves"), static_cast<qlonglong>(best.moves));
    settings_->setValue(group + QStringLiteral("/seconds"), static_cast<qlonglong>(best.seconds));
}

}  // namespace window
