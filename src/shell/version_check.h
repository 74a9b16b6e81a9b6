// The check for a newer version of the program: a small text file under the
// home-page address names the latest published version and its changes. The
// address is a setting, empty by default, and with no usable address nothing
// is sent. The download is asynchronous (the main thread never waits), at
// most 64 KiB, within 15 seconds, and redirects stay on the same origin. The
// downloaded text is only read, never run; its lines are shown as text.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QNetworkAccessManager;

namespace quorv {

class SettingsStore;
class UserInterface;

// What a fetch gave: the body of a 200 answer, or why there is none.
struct FetchResult {
  enum class Outcome {
    Ok,
    Unreachable,  // no connection could be made (refused, no host, no network)
    Failed,       // connected, but no usable answer (status, size, redirect, time)
  };
  Outcome outcome = Outcome::Failed;
  QByteArray body;
};

// Fetches a URL into bytes; `done` is called once, later, on the thread that
// asked, also on failure.
class UrlFetcher {
 public:
  virtual ~UrlFetcher() = default;
  virtual void Fetch(const QUrl& url, int timeoutMs, qint64 maxBytes,
                     std::function<void(FetchResult)> done) = 0;
};

// The fetcher of the program: Qt Network with the system's proxy settings
// (never for a loopback host), redirects followed only to the same scheme,
// host and port, the body cut off as a failure past maxBytes.
class NetworkUrlFetcher : public UrlFetcher {
 public:
  NetworkUrlFetcher();
  ~NetworkUrlFetcher() override;
  void Fetch(const QUrl& url, int timeoutMs, qint64 maxBytes,
             std::function<void(FetchResult)> done) override;

 private:
  QNetworkAccessManager* manager_;
};

inline constexpr int VersionFileTimeoutMs = 15000;
inline constexpr qint64 VersionFileMaxBytes = 64 * 1024;
inline constexpr const char* VersionCopyFileName = "VersieCheck.txt";
// Own texts: the manual check, e-mail and home page with no address set.
inline constexpr int NoVersionAddressTextNo = 9900;
inline constexpr int NoHomePageAddressTextNo = 9902;

// The version file's name for a language: "VersieNed.txt" for Dutch (1),
// "Versie.txt" for every other.
const char* VersionFileName(int languageNo);
// The version file's URL under the home-page address (a "/" put between
// when the address does not end in one); invalid when the address is not a
// usable web address.
QUrl VersionFileUrl(const std::string& homePage, int languageNo);

// An address setting of its own group and key (QUORV2.Instel/NAME, NAME):
// "FlagPage", "OnlineCheckAddresses"; empty when not set.
std::string ReadAddressSetting(const SettingsStore& store, std::string_view name);

// Whether a network interface other than loopback is up.
bool NetworkInterfaceUp();

// The automatic version check counts as on only while the setting is on and
// a usable home-page address is set.
bool AutoVersionCheckActive();
// Own text: switching the automatic check on with no address set.
inline constexpr int AutoCheckNeedsAddressTextNo = 9903;

// A decimal real as a version number: digits with an optional sign, point
// and exponent, finite; none for anything else ("abc", "inf", "nan", "1e999").
std::optional<double> ParseVersionNumber(std::string_view token);

struct VersionFile {
  double latest = 0.0;
  // From index 1: the rest of line 1 after the number, then one entry per
  // line; index 0 stays empty.
  std::vector<std::string> changeLines;
};
// Reads the version file's bytes: UTF-8 when valid, else Windows-1252; lines
// end in LF or CR LF. None when the file does not start with a number
// (leading blanks skipped, the number ending at a blank or the line end).
std::optional<VersionFile> ParseVersionFile(const QByteArray& bytes);

// `latest` with width 5 and 2 decimals, blank-padded: "10.36", " 9.50".
std::string FormatLatestVersion(double latest);

// The outcome of the checks of a run, read by the result window.
struct VersionCheckState {
  double LatestVersion = 0.0;
  bool NewerVersionAvailable = false;
  bool ManualVersionCheck = false;  // set by a manual check, never cleared in the run
};

// The check itself. One check at a time: a request while one runs is
// ignored. Messages go through the user interface: warning 265 when nothing
// could be reached, then error 329 + address + 330 for every failure.
class VersionChecker : public QObject {
 public:
  struct Services {
    UserInterface* ui = nullptr;
    UrlFetcher* fetcher = nullptr;
    // The folder the local copy "VersieCheck.txt" is written into.
    std::function<QString()> copyFolder;
    // Where the change lines of the last successful check are kept.
    std::function<std::vector<std::string>&()> changeLines;
    // Opens the result window (the state and the change lines are set).
    std::function<void()> showResult;
  };
  explicit VersionChecker(Services services, QObject* parent = nullptr);

  // Starts a check; manual marks the run's checks as asked for. False when
  // none was started (one is running, or no address is set: the manual
  // check then says so, the automatic one is silent).
  bool Check(bool manual);
  bool Running() const { return running_; }
  const VersionCheckState& State() const { return state_; }

 private:
  void Finish(const std::string& homePage, const FetchResult& result);
  void ShowNoVersionInformation(const std::string& homePage);

  Services services_;
  VersionCheckState state_;
  bool running_ = false;
};

// The online check: the order of its 25 tries over the positions 0-4 of the
// address list (i = 1..25, position i div 5, the last position kept at 25).
std::vector<int> OnlineCheckPositions();

// Tries a TCP connection; `done` is called once, later, with whether it was made.
class TcpProber {
 public:
  virtual ~TcpProber() = default;
  virtual void TryConnect(const QString& host, quint16 port, int timeoutMs,
                          std::function<void(bool connected)> done) = 0;
};

// The program's prober: one QTcpSocket at a time on the event loop.
class SocketTcpProber : public TcpProber {
 public:
  void TryConnect(const QString& host, quint16 port, int timeoutMs,
                  std::function<void(bool connected)> done) override;
};

// The hosts and ports of the setting's addresses (at most five; an unusable
// address keeps its place with an empty host, and is no try).
struct ProbeTarget {
  QString host;
  quint16 port = 0;
};
std::vector<ProbeTarget> OnlineCheckTargets(const std::string& setting);

// Runs the 25 tries one after the other, 2 s each, ending at the first
// connection. Its outcome is kept and used by nothing.
class OnlineCheck : public QObject {
 public:
  OnlineCheck(TcpProber& prober, QObject* parent = nullptr) : QObject(parent), prober_(prober) {}
  // Starts the tries over `targets`; nothing at all when none has a host.
  void Start(std::vector<ProbeTarget> targets);
  bool Running() const { return running_; }
  bool Connected() const { return connected_; }
  int TriesCounted() const { return step_; }  // of the 25, those with no address included

  static constexpr int TryTimeoutMs = 2000;

 private:
  void Next();

  TcpProber& prober_;
  std::vector<ProbeTarget> targets_;
  std::vector<int> positions_;
  int step_ = 0;
  bool running_ = false;
  bool connected_ = false;
};

}  // namespace quorv
