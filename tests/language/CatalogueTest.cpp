#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

namespace {

// The texts of a catalogue (.ts) that have no finished translation, each as
// "context: source". Texts the code no longer has (vanished, obsolete) do not
// count.
QStringList Unfinished(const QString& path, bool pluralsOnly) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("(no catalogue %1)").arg(path)};
    QStringList missing;
    QXmlStreamReader xml(&file);
    QString context, source;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) continue;
            if (pluralsOnly && !numerus) continue;
            bool finished = type.isEmpty();
            if (numerus) {
                // Every plural form written.
                while (xml.readNextStartElement()) finished = !xml.readElementText().isEmpty() && finished;
            } else {
                finished = !xml.readElementText().isEmpty() && finished;
            }
            if (!finished) missing << context + QStringLiteral(": ") + source;
        }
    }
    if (xml.hasError()) missing << QStringLiteral("(%1 cannot be read: %2)").arg(path, xml.errorString());
    return missing;
}

}  // namespace

// Run after the catalogues have been brought in step with the code (copies
// made by refresh-catalogues.sh): a new text of the code shows here by name.
TEST(Catalogue, EveryTextHasAFinishedTranslationInEveryLanguage) {
    const QString folder = qEnvironmentVariable("JIGSAW_CATALOGUES");
    const QStringList languages = qEnvironmentVariable("JIGSAW_LANGUAGES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_FALSE(languages.isEmpty());
    for (const QString& language : languages) {
        const QStringList missing = Unfinished(folder + QStringLiteral("/jigsaw_%1.ts").arg(language), false);
        EXPECT_TRUE(missing.isEmpty()) << "not translated into " << language.toStdString() << ":\n  "
                                       << missing.join(QStringLiteral("\n  ")).toStdString();
    }
    // English needs only its plural forms.
    const QStringList plurals = Unfinished(folder + QStringLiteral("/jigsaw_en.ts"), true);
    EXPECT_TRUE(plurals.isEmpty()) << "English plural forms missing:\n  " << plurals.join(QStringLiteral("\n  ")).toStdString();
}
