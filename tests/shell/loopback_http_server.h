// A tiny HTTP server of the tests on 127.0.0.1 with canned answers per path,
// recording the paths asked for and the connections made. Nothing else is
// ever contacted by the tests that use it.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quorv::shell_test {

class LoopbackHttpServer {
 public:
  struct Answer {
    int status = 200;
    QByteArray body;
    QByteArray extraHeaders;  // whole lines, each ending in "\r\n"
  };

  LoopbackHttpServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++connections;
        auto* buffer = new QByteArray;
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
          buffer->append(socket->readAll());
          const qsizetype end = buffer->indexOf("\r\n\r\n");
          if (end < 0) return;
          const QList<QByteArray> first = buffer->left(buffer->indexOf("\r\n")).split(' ');
          const std::string path = first.size() > 1 ? first[1].toStdString() : std::string();
          paths.push_back(path);
          buffer->clear();
          const auto it = answers.find(path);
          const Answer answer = it == answers.end() ? Answer{404, "not here", {}} : it->second;
          QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\n";
          reply += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
          reply += answer.extraHeaders;
          reply += "Connection: close\r\n\r\n";
          reply += answer.body;
          socket->write(reply);
          socket->flush();
          socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
          delete buffer;
          socket->deleteLater();
        });
      }
    });
  }

  quint16 Port() const { return server_.serverPort(); }
  // "http://127.0.0.1:PORT" + path.
  std::string Address(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(Port()) + path;
  }
  void Close() { server_.close(); }

  std::map<std::string, Answer> answers;
  std::vector<std::string> paths;
  int connections = 0;

 private:
  QTcpServer server_;
};

// A loopback port with nothing listening on it.
inline quint16 ClosedLoopbackPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}

// Runs the event loop until `done` holds or `ms` have passed; returns `done`.
inline bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

}  // namespace quorv::shell_test
