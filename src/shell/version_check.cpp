/*
 * Fetches the small version file, compares its number with the program's own and reports the
 * outcome; separately, it probes a list of hosts for a TCP connection. Check builds the URL and
 * hands it to the fetcher, whose answer comes back through Finish, where it is copied to disk,
 * parsed, put into the state and only then shown. The online check walks a fixed list of
 * positions, each failed try starting the next. Both run on the event loop through callbacks,
 * guarded by a running flag against a second start and by a QPointer against the object being gone
 * when the answer arrives.
 */
#include "shell/version_check.h"

#include <QDir>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

#include "model/atomic_file.h"
#include "model/cp1252.h"
#include "model/localized_texts.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"
#include "model/version_text.h"
#include "shell/help_commands.h"

namespace quorv {

namespace {

// One bad sequence rejects the whole text, so ParseVersionFile decodes a file in a single encoding
// and never mixes two.
bool ValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size())
    if (NextUtf8CodePoint(bytes, pos) == InvalidUtf8) return false;
  return true;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// QHostAddress parses only literal addresses, so a host name other than localhost gives a null
// address and counts as not loopback; no name lookup takes place.
bool IsLoopback(const QUrl& url) {
  const QString host = url.host();
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

// A missing port is filled in from the scheme before comparing, so an https address without a port
// equals the same one with port 443. Going from http to https is a different origin.
bool SameOrigin(const QUrl& a, const QUrl& b) {
  const auto port = [](const QUrl& u) {
    return u.port(u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
  };
  return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
         a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && port(a) == port(b);
}

// The errors where no connection came about. The distinction matters in VersionChecker::Finish,
// which shows an extra warning for them; an error not listed here counts as Failed.
bool Unreachable(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
      return true;
    default:
      return false;
  }
}

}  // namespace

// ---- Fetching ------------------------------------------------------------------

NetworkUrlFetcher::NetworkUrlFetcher() : manager_(new QNetworkAccessManager) {}

// Replies still open are children of the manager and are deleted with it.
NetworkUrlFetcher::~NetworkUrlFetcher() {
  delete manager_;
}

void NetworkUrlFetcher::Fetch(const QUrl& url, int timeoutMs, qint64 maxBytes,
                              std::function<void(FetchResult)> done) {
  QNetworkRequest request(url);
  // With this policy Qt waits at each redirect until redirectAllowed is emitted, which the handler
  // below does only for the same origin.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(5);
  request.setTransferTimeout(timeoutMs);
  // The manager is shared by all fetches, so the proxy is set each time; otherwise the NoProxy of
  // a loopback fetch would stay in force for the next one.
  if (IsLoopback(url)) {
    manager_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
  } else {
    manager_->setProxy(QNetworkProxy(QNetworkProxy::DefaultProxy));
    QNetworkProxyFactory::setUseSystemConfiguration(true);
  }
  QNetworkReply* reply = manager_->get(request);
  // Shared by the handlers below. It must be set before abort, because abort emits finished at
  // once and that handler reads the flag to tell a refusal made here.
  auto failed = std::make_shared<bool>(false);
  const QUrl origin = url;
  QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, origin, failed](const QUrl& to) {
    const QUrl target = origin.resolved(to);
    // Every hop is compared with the address first asked for, not with the hop before it.
    if (SameOrigin(origin, target)) {
      emit reply->redirectAllowed();
    } else {
      *failed = true;
      reply->abort();
    }
  });
  auto tooLarge = [reply, maxBytes, failed] {
    if (reply->bytesAvailable() > maxBytes) {
      *failed = true;
      reply->abort();
    }
  };
  // A declared length over the limit ends the fetch before the body is taken in. A server may
  // leave the length out, so readyRead checks the bytes that really arrived as well.
  QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes, failed] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > maxBytes) {
      *failed = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::readyRead, reply, tooLarge);
  // The single place where done is called: success, errors and the aborts above all end in
  // finished.
  QObject::connect(reply, &QNetworkReply::finished, reply,
                   [reply, maxBytes, failed, done = std::move(done)] {
                     FetchResult result;
                     const int status =
                         reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                     if (*failed) {
                       result.outcome = FetchResult::Outcome::Failed;
                     } else if (reply->error() != QNetworkReply::NoError) {
                       result.outcome = Unreachable(reply->error())
                                            ? FetchResult::Outcome::Unreachable
                                            : FetchResult::Outcome::Failed;
                     } else if (status != 200) {
                       result.outcome = FetchResult::Outcome::Failed;
                     } else {
                       // Asking for one byte more than allowed shows an overrun: with a limit of
                       // 65536, a body of 65536 bytes passes and one of 65537 is a failure.
                       result.body = reply->read(maxBytes + 1);
                       result.outcome = result.body.size() > maxBytes || !reply->atEnd()
                                            ? FetchResult::Outcome::Failed
                                            : FetchResult::Outcome::Ok;
                       if (result.outcome != FetchResult::Outcome::Ok) result.body.clear();
                     }
                     // The reply is still emitting its signal here, so it may not be deleted
                     // directly.
                     reply->deleteLater();
                     done(std::move(result));
                   });
}

// ---- The version file ------------------------------------------------------------

const char* VersionFileName(int languageNo) {
  return languageNo == 1 ? "VersieNed.txt" : "Versie.txt";
}

// A path "/app" with language 1 becomes "/app/VersieNed.txt". An address with a query or fragment
// is turned down, since the file name is added to the path and the rest would trail behind it.
QUrl VersionFileUrl(const std::string& homePage, int languageNo) {
  QUrl home = WebAddressSetting(homePage);
  if (!home.isValid() || home.hasQuery() || home.hasFragment()) return {};
  QString path = home.path();
  if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
  home.setPath(path + QLatin1String(VersionFileName(languageNo)));
  return IsWebAddress(home) ? home : QUrl();
}

std::string ReadAddressSetting(const SettingsStore& store, std::string_view name) {
  std::string group(MainSettingsKey);
  group += "/";
  group += name;
  return store.ReadString(group, name).value_or("");
}

bool NetworkInterfaceUp() {
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
    const auto flags = i.flags();
    if (flags.testFlag(QNetworkInterface::IsUp) && !flags.testFlag(QNetworkInterface::IsLoopBack))
      return true;
  }
  return false;
}

// Evaluated afresh at each call, so a change of the address or the language counts at once.
bool AutoVersionCheckActive() {
  return AppSettings().AutoVersionCheckOn &&
         VersionFileUrl(AppSettings().HomePageAddress, CurrentLanguage().LanguageNo).isValid();
}

std::optional<double> ParseVersionNumber(std::string_view token) {
  if (token.empty()) return std::nullopt;
  // Only digits, a sign, a point and an exponent: no "inf", "nan" or hex.
  for (const char c : token)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' ||
          c == 'e' || c == 'E'))
      return std::nullopt;
  const char* first = token.data();
  const char* last = token.data() + token.size();
  // from_chars accepts a leading minus but no plus, so the plus is skipped here.
  if (*first == '+') ++first;
  double value = 0.0;
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  // The whole token must be used up: "1.2.3" stops at the second point and gives none. A number
  // too large for a double, such as 1e999, comes back as an error.
  if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

// For the two lines "10.36 New" and "Fix", latest becomes 10.36 and changeLines holds "", " New"
// and "Fix". The blank after the number stays in entry 1.
std::optional<VersionFile> ParseVersionFile(const QByteArray& bytes) {
  const std::string_view raw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  const std::string text = ValidUtf8(raw) ? std::string(raw) : Cp1252ToUtf8(raw);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool last = end == std::string::npos;
    if (last) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    // A line end at the very end of the text adds no empty last line, because start then equals
    // the size and the loop stops. Empty lines in between are kept.
    start = last ? text.size() : end + 1;
  }
  // The number may stand after empty lines, as a real read from text skips
  // line ends too.
  std::size_t first = 0;
  while (first < lines.size() &&
         lines[first].find_first_not_of(" \t") == std::string::npos)
    ++first;
  // Reached with an empty file or one holding only blanks.
  if (first == lines.size()) return std::nullopt;
  const std::string& line = lines[first];
  std::size_t pos = 0;
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  std::size_t stop = pos;
  while (stop < line.size() && !IsBlank(line[stop])) ++stop;
  const std::optional<double> latest = ParseVersionNumber(std::string_view(line).substr(pos, stop - pos));
  if (!latest) return std::nullopt;
  VersionFile file;
  file.latest = *latest;
  file.changeLines.push_back("");
  file.changeLines.push_back(line.substr(stop));
  for (std::size_t k = first + 1; k < lines.size(); ++k) file.changeLines.push_back(lines[k]);
  return file;
}

// snprintf cuts the text to the buffer, so a huge but finite number such as 1e300 is shortened to
// 63 characters instead of running past it.
std::string FormatLatestVersion(double latest) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%5.2f", latest);
  return buffer;
}

// ---- The check ---------------------------------------------------------------------

VersionChecker::VersionChecker(Services services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {}

bool VersionChecker::Check(bool manual) {
  // Set before the running test on purpose: a manual request during an automatic check starts
  // nothing new, but makes Finish show the result of the running check even when there is no newer
  // version.
  if (manual) state_.ManualVersionCheck = true;
  if (running_) return false;
  // A copy goes along to Finish, so its messages name the address that was really asked, even if
  // the setting changes in the meantime.
  const std::string homePage = AppSettings().HomePageAddress;
  const QUrl url = VersionFileUrl(homePage, CurrentLanguage().LanguageNo);
  if (!url.isValid()) {
    // Nothing is sent; only the check the user asked for says why.
    if (manual)
      services_.ui->Show(MessageKind::Information, NoVersionAddressTextNo,
                         Text(NoVersionAddressTextNo));
    return false;
  }
  // The flag and the wait cursor are set together and must be undone together, either in Finish or
  // in the catch below; a flag left on would block every later check.
  running_ = true;
  services_.ui->SetWaitCursor(true);
  QPointer<VersionChecker> self(this);
  try {
    services_.fetcher->Fetch(url, VersionFileTimeoutMs, VersionFileMaxBytes,
                             [self, homePage](FetchResult result) {
                               if (self) self->Finish(homePage, result);
                             });
  } catch (...) {
    running_ = false;
    services_.ui->SetWaitCursor(false);
    return false;
  }
  return true;
}

void VersionChecker::ShowNoVersionInformation(const std::string& homePage) {
  services_.ui->Show(MessageKind::Error, 329, Text(329) + homePage + Text(330));
}

// Each way of failing ends in the same error with the address; an unreachable server gets a
// warning first. The state and the change lines are left as they were unless the file was fetched,
// copied and parsed.
void VersionChecker::Finish(const std::string& homePage, const FetchResult& result) {
  running_ = false;
  services_.ui->SetWaitCursor(false);
  try {
    if (result.outcome != FetchResult::Outcome::Ok) {
      if (result.outcome == FetchResult::Outcome::Unreachable)
        services_.ui->Show(MessageKind::Warning, 265, Text(265));
      ShowNoVersionInformation(homePage);
      return;
    }
    // The local copy, in the configuration folder only.
    const QString folder = services_.copyFolder ? services_.copyFolder() : QString();
    std::string reason;
    // The copy is a condition, not an extra: without a folder, or when writing fails, the check
    // counts as failed and the downloaded text is not parsed.
    if (folder.isEmpty() ||
        !ReplaceFile(QDir(folder).filePath(QLatin1String(VersionCopyFileName)).toStdString(),
                     std::string_view(result.body.constData(),
                                      static_cast<std::size_t>(result.body.size())),
                     reason)) {
      ShowNoVersionInformation(homePage);
      return;
    }
    std::optional<VersionFile> file = ParseVersionFile(result.body);
    if (!file) {
      ShowNoVersionInformation(homePage);
      return;
    }
    state_.LatestVersion = file->latest;
    if (services_.changeLines) services_.changeLines() = std::move(file->changeLines);
    // If the program's own version text did not parse, it would count as 0, making every positive
    // published number newer.
    state_.NewerVersionAvailable =
        state_.LatestVersion > ParseVersionNumber(VersionText).value_or(0.0);
    // The state and the change lines are complete by now, as the result window reads them. An
    // automatic check that finds nothing newer ends without a message.
    if ((state_.NewerVersionAvailable || state_.ManualVersionCheck) && services_.showResult)
      services_.showResult();
  } catch (...) {
  }
}

// ---- The online check ---------------------------------------------------------------

std::vector<int> OnlineCheckPositions() {
  std::vector<int> positions;
  int position = 0;
  for (int i = 1; i <= 25; ++i) {
    // Integer division gives position 0 for i = 1 to 4, 1 for 5 to 9, and so on up to 4 for 20 to
    // 24. At 25 it would be 5, outside the list, so 4 is kept. Position 0 thus gets four tries, 1
    // to 3 get five each and 4 gets six.
    const int k = i / 5;
    if (k <= 4) position = k;
    positions.push_back(position);
  }
  return positions;
}

// Addresses are separated by blanks, line ends or semicolons, in any number; a comma does not
// separate. An unusable one is still added, so those after it keep their positions and their share
// of the tries.
std::vector<ProbeTarget> OnlineCheckTargets(const std::string& setting) {
  std::vector<ProbeTarget> targets;
  const QStringList parts =
      QString::fromStdString(setting).split(QRegularExpression(QStringLiteral("[\\s;]+")),
                                             Qt::SkipEmptyParts);
  for (const QString& part : parts) {
    if (targets.size() == 5) break;
    ProbeTarget target;
    const QUrl url = WebAddressSetting(part.toStdString());
    if (url.isValid()) {
      target.host = url.host();
      const bool https = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
      target.port = static_cast<quint16>(url.port(https ? 443 : 80));
    }
    targets.push_back(target);
  }
  return targets;
}

void SocketTcpProber::TryConnect(const QString& host, quint16 port, int timeoutMs,
                                 std::function<void(bool connected)> done) {
  auto* socket = new QTcpSocket;
  socket->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
  auto* timer = new QTimer(socket);
  timer->setSingleShot(true);
  // The connection, an error and the timeout can each call end, and abort may raise further
  // signals. The flag is shared by the copies of the lambda, so only the first one reports.
  auto finished = std::make_shared<bool>(false);
  auto end = [socket, finished, done = std::move(done)](bool connected) {
    if (*finished) return;
    *finished = true;
    socket->abort();
    // end runs inside a signal of the socket or of its timer, so deletion waits for the event
    // loop. The timer is a child of the socket and goes with it.
    socket->deleteLater();
    done(connected);
  };
  QObject::connect(socket, &QTcpSocket::connected, socket, [end] { end(true); });
  QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [end] { end(false); });
  QObject::connect(timer, &QTimer::timeout, socket, [end] { end(false); });
  timer->start(timeoutMs);
  socket->connectToHost(host, port);
}

// Returns before touching anything when a run is going on or no target has a host, so the outcome
// of the previous run stays readable.
void OnlineCheck::Start(std::vector<ProbeTarget> targets) {
  if (running_) return;
  bool any = false;
  for (const ProbeTarget& t : targets) any = any || !t.host.isEmpty();
  if (!any) return;
  targets_ = std::move(targets);
  positions_ = OnlineCheckPositions();
  step_ = 0;
  connected_ = false;
  running_ = true;
  Next();
}

// Starts at most one try and returns; its callback calls this again after a failure. With a single
// target, positions 1 to 4 are skipped, leaving four tries of at most 2 seconds each.
void OnlineCheck::Next() {
  while (step_ < static_cast<int>(positions_.size())) {
    const std::size_t position = static_cast<std::size_t>(positions_[static_cast<std::size_t>(step_)]);
    // Counted before the try, so the callback goes on with the following position and skipped
    // positions count too.
    ++step_;
    if (position >= targets_.size() || targets_[position].host.isEmpty()) continue;  // no try
    QPointer<OnlineCheck> self(this);
    prober_.TryConnect(targets_[position].host, targets_[position].port, TryTimeoutMs,
                       [self](bool connected) {
                         if (!self) return;
                         if (connected) {
                           self->connected_ = true;
                           self->running_ = false;
                           return;
                         }
                         self->Next();
                       });
    return;
  }
  running_ = false;
}

}  // namespace quorv
