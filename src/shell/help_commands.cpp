/*
 * Holds the table of tutorial items and builds the addresses the Help menu opens. The functions
 * share no changing state and report a refused input as an invalid QUrl, so callers must test the
 * result before using it. IsWebAddress is the common gate: WebAddressSetting passes a setting
 * through it, and TutorialUrl applies it to the home page and again to the finished page.
 */
#include "shell/help_commands.h"

#include <array>

namespace quorv {

namespace {

// Each row holds the menu item, the caption number and the page topic. Item and topic are separate
// names even where they look alike: "InputBeamConnections2D" is the item of one row and the topic
// of another. The size must be kept in step with the rows, as a size too large would leave empty
// items at the end.
constexpr std::array<TutorialItem, 36> Tutorials{{
    {"Keuzetypeberekening1", 156, "TypeOfCalculation"},
    {"Invoeraantalbasisbelastingencombinaties1", 158, "DefineLoadCases"},
    {"NumeriekeInvoerCoordinaten2D", 160, "InputCoordinatesNum2D"},
    {"NumeriekInvoerStaven2D", 162, "InputBeams2D"},
    {"GrafischeInvoerGeometrie", 164, "GraphicalInputGeometry2D"},
    {"OPTIESgrafischeweergave2D1", 4325, "ViewingOptionsGeometry2D"},
    {"InputBeamConnections2D", 166, "InputBeamProperties2D"},
    {"InvoerSupportsNum2D", 168, "InputSupportsNum2D"},
    {"InvoerStaafverbindingen2D", 170, "InputBeamConnections2D"},
    {"NUMERIEKEinvoerexcentriciteiten2D", 172, "InputEccentricsNum2D"},
    {"InvoerKnoopbelastingen2D", 174, "InputNodalLoads2D"},
    {"InvoerStaafbelastingen2D", 176, "InputBeamLoads2D"},
    {"Uitvoermogelijkheden2D", 178, "Output2D"},
    {"Berekeningeigenfrequenties1", 254, "EigenFrequencies2D"},
    {"Berekeningplastischemomenten1", 256, "PlasticHinges"},
    {"Berekeninginvloedslijnen2D1", 258, "InfluenceLines2D"},
    {"BerekeningunitychecksElastisch2D1", 4134, "Elastisch_2D"},
    {"BerekeningunitychecksEurocode3saat1", 4132, "Eurocode3_2D"},
    {"BerekeningunitychecksEurocode52D1", 4133, "Eurocode5_2D"},
    {"Gebruikontwerpoptie2D1", 4138, "DesignEurocode3_2D"},
    {"NUMERIEKEinvoer3D1", 207, "InputCoordinatesNum3D"},
    {"NUMERIEKEinvoerstaven3D1", 209, "InputBeamsNum3D"},
    {"GRAFISCHEInvoergeometrie3D1", 211, "InputGraphicsGeometry3D"},
    {"OPTIESgrafischeweergave3D1", 4326, "ViewingOptionsGeometry3D"},
    {"NUMERIEKEinvoerstaafeigenschappen3D1", 180, "NumericalInputBeamproperties3D"},
    {"NUMERIEKEinvoeropleggingen3D1", 242, "NumericalInputSupports3D"},
    {"NUMERIEKEinvoeraardstaafaansluitingen3D1", 244, "NumericalInputBeamConnections3D"},
    {"InvoerKnoopbelastingen3D1", 246, "InputNodalLoads3D"},
    {"InvoerStaafbelastingen3D1", 248, "InputBeamLoads3D"},
    {"Uitvoermogelijkheden3D1", 250, "OutputPossibilities3D"},
    {"BerekeningunitychecksElastisch3D1", 4135, "Elastisch_3D"},
    {"BerekeningunitychecksEurocode33D1", 4136, "Eurocode3_3D"},
    {"BerekeningunitychecksEurocode53D1", 4137, "Eurocode5_3D"},
    {"Gebruikontwerpoptie3D1", 4139, "DesignEurocode3_3D"},
    {"Draganddragmogelijkheden1", 231, "DragAndDrop"},
    {"Gebruikvanhulpinhetprogramma1", 233, "HelpCapabilities"},
}};

}  // namespace

// The span views a table with static lifetime, so callers may keep it.
std::span<const TutorialItem> TutorialItems() {
  return Tutorials;
}

bool IsWebAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  // The host is required because a URL can be valid without one, as when only a path follows the
  // scheme.
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QUrl WebAddressSetting(const std::string& text) {
  const QString trimmed = QString::fromStdString(text).trimmed();
  if (trimmed.isEmpty()) return {};
  // Strict parsing makes a malformed address invalid instead of repairing it. A bare host name has
  // no scheme and is refused as well.
  const QUrl url(trimmed, QUrl::StrictMode);
  return IsWebAddress(url) && !url.isRelative() ? url : QUrl();
}

QUrl TutorialUrl(const std::string& homePage, std::string_view topic) {
  const QUrl home(QString::fromStdString(homePage), QUrl::StrictMode);
  // The page starts as a copy of the home page with only its path replaced, so a query or fragment
  // would be carried along to every topic.
  if (!IsWebAddress(home) || home.hasQuery() || home.hasFragment()) return {};
  QString path = home.path();
  // With or without a closing slash the result is the same: "/help" and "/help/" both give
  // "/help/DragAndDrop.htm" for the topic "DragAndDrop".
  if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
  QUrl page = home;
  page.setPath(path + QString::fromUtf8(topic.data(), static_cast<qsizetype>(topic.size())) +
               QStringLiteral(".htm"));
  return IsWebAddress(page) ? page : QUrl();
}

QUrl MailUrl(const std::string& address, const std::string& subject) {
  const QString a = QString::fromStdString(address);
  const qsizetype at = a.indexOf(QLatin1Char('@'));
  // A missing "@" gives -1 and a leading one 0, so one comparison refuses both; the others refuse
  // an empty host part and a second "@".
  if (a.isEmpty() || at <= 0 || at == a.size() - 1 || a.count(QLatin1Char('@')) != 1) return {};
  // Blanks, control characters and signs with a meaning of their own in a URL are refused, so the
  // address can only be the path.
  for (const QChar c : a)
    if (c.isSpace() || c == QLatin1Char('?') || c == QLatin1Char('&') || c == QLatin1Char('#') ||
        c == QLatin1Char('%') || c == QLatin1Char('/') || c == QLatin1Char(':') ||
        c.unicode() < 0x21)
      return {};
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(a);
  // Encoding keeps the subject a single field: "A & B" becomes "A%20%26%20B", where a plain "&"
  // would begin another field.
  url.setQuery(QStringLiteral("Subject=") +
               QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(subject))));
  return url.isValid() ? url : QUrl();
}

}  // namespace quorv
