// A small HTTP server on 127.0.0.1 for the network tests: it reads each request's header and lets the test
// answer it.
#pragma once

#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

namespace kembra::teste {

class ServidorHttp : public QObject {
public:
    ServidorHttp() {
        if (!tcp_.listen(QHostAddress::LocalHost, 0)) qFatal("servidor de teste: %s", qPrintable(tcp_.errorString()));
        connect(&tcp_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = tcp_.nextPendingConnection()) {
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { le(s); });
            }
        });
    }
    quint16 porta() const { return tcp_.serverPort(); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(porta()); }
    QString url(const QString& caminho) const { return base() + caminho; }

    // The request target of a header ("/ok.txt", or an absolute URL through a proxy).
    static QByteArray alvo(const QByteArray& cabecalho) { return cabecalho.split('\n').value(0).split(' ').value(1); }
    // One whole answer, then the connection closes.
    static void envia(QTcpSocket* s, const QByteArray& status, const QByteArray& corpo,
                      const QByteArray& tipo = "text/plain", const QByteArray& extra = {}) {
        s->write("HTTP/1.1 " + status + "\r\nContent-Type: " + tipo + "\r\nContent-Length: " +
                 QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n" + extra + "\r\n" + corpo);
        s->disconnectFromHost();
    }

protected:
    // Called once per request with its header (request line and fields, without the blank line).
    virtual void responde(QTcpSocket* s, const QByteArray& cabecalho) = 0;

private:
    void le(QTcpSocket* s) {
        QByteArray& buf = buffers_[s];
        buf += s->readAll();
        const qsizetype fim = buf.indexOf("\r\n\r\n");
        if (fim < 0) return;
        const QByteArray cabecalho = buf.left(fim);
        buffers_.remove(s);
        responde(s, cabecalho);
    }

    QTcpServer tcp_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

} // namespace kembra::teste
