// The downloader against a real HTTP server on 127.0.0.1.
#include "platform/download.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include "../support/servidor_http.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace kembra;

namespace {

// Size of each block the test server streams: 32 × 1024 = 32768 bytes, so /blocos/30 sends 983040
// bytes, one block every 10 ms.
constexpr qint64 kBloco = 32 * 1024;

// Paths: /ok.txt, /redireciona (to /ok.txt), /blocos/N (N blocks of 32 KiB, 10 ms apart), /sem-tamanho/N
// (the same without Content-Length), /mudo (headers, then silence), anything else 404; an absolute URL in the
// request line is answered as a proxy would.
class ServidorTeste : public teste::ServidorHttp {
public:
    // Every request target in arrival order, absolute proxy URLs included; the server outlives
    // single tests, so tests read the last entry or the growth since a count taken before.
    QStringList pedidos;
    // The trimmed User-Agent value of each request, in the same order as pedidos.
    QStringList agentes;

    // Builds the exact body /blocos/N sends: block i is filled with the letter 'a' + i % 26, so
    // block 26 starts over at 'a'; tests compare the saved file against it byte for byte.
    static QByteArray corpoDosBlocos(int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += QByteArray(kBloco, static_cast<char>('a' + i % 26));
        return b;
    }

private:
    // Records the target and agent first, then picks the reply; the absolute-URL check comes
    // before the path checks, so a proxied request for any path gets "via proxy".
    void responde(QTcpSocket* s, const QByteArray& cabecalho) override {
        const QByteArray alvo = teste::ServidorHttp::alvo(cabecalho);
        pedidos << QString::fromLatin1(alvo);
        // The header match ignores case; mid(11) skips the 11 characters of "user-agent:".
        for (const QByteArray& l : cabecalho.split('\n'))
            if (l.toLower().startsWith("user-agent:")) agentes << QString::fromLatin1(l.mid(11).trimmed());
        if (alvo.startsWith("http://")) return envia(s, "200 OK", "via proxy");
        if (alvo == "/ok.txt") return envia(s, "200 OK", "conteudo novo\r\n");
        if (alvo == "/redireciona") return envia(s, "302 Found", "", "text/plain", "Location: /ok.txt\r\n");
        // /mudo promises a 10-byte body and never sends it, leaving the connection open; the
        // timeout and "waiting for data" cases rely on that silence.
        if (alvo == "/mudo") {
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n");
            return;
        }
        const bool semTamanho = alvo.startsWith("/sem-tamanho/");
        if (alvo.startsWith("/blocos/") || semTamanho) {
            const int n = alvo.mid(alvo.lastIndexOf('/') + 1).toInt();
            // Content-Length is n × kBloco only on /blocos; Connection: close lets the client take
            // the disconnect as the end of a /sem-tamanho body.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n" +
                     (semTamanho ? QByteArray() : "Content-Length: " + QByteArray::number(n * kBloco) + "\r\n") +
                     "Connection: close\r\n\r\n");
            // Parented to the socket, so the timer is deleted along with its connection.
            auto* relogio = new QTimer(s);
            // The mutable init-capture gives each connection its own count of blocks sent.
            connect(relogio, &QTimer::timeout, s, [s, relogio, n, enviados = 0]() mutable {
                // Stops once the client has gone, for example after a cancel or an exceeded limit,
                // so nothing more is written to a closed socket.
                if (s->state() != QAbstractSocket::ConnectedState) return relogio->stop();
                s->write(QByteArray(kBloco, static_cast<char>('a' + enviados % 26)));
                // After the n-th block the server closes the connection.
                if (++enviados == n) {
                    relogio->stop();
                    s->disconnectFromHost();
                }
            });
            // At 10 ms a block, /blocos/1000 takes about 10 s, which the "under 5 s" checks in
            // limites and cancelamento depend on.
            relogio->start(10);
            return;
        }
        envia(s, "404 Not Found", "nao encontrado");
    }
};

// Every signal of one transfer, in order, and what the file held at each progress report.
struct Registro {
    QStringList eventos;
    QList<qint64> recebidos;
    QList<qint64> totais;
    // A copy of the destination file taken at each progress report; sucesso uses it to show the
    // older copy is untouched until the end.
    QList<QByteArray> arquivoDuranteAvanco;

    void liga(Download& d, const QString& destino);
};

// Returns the marker "<ausente>" when the file cannot be opened, so a missing file never compares
// equal to an empty one.
QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

void grava(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    // On failure QVERIFY returns only from this helper; the calling test still records the
    // failure.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The connections use d as their context, so they stop when the Download is destroyed; destino is
// captured by value for the progress snapshot.
void Registro::liga(Download& d, const QString& destino) {
    QObject::connect(&d, &Download::iniciou, &d, [this] { eventos << QStringLiteral("iniciou"); });
    QObject::connect(&d, &Download::avancou, &d, [this, destino](qint64 r, qint64 t) {
        eventos << QStringLiteral("avancou");
        recebidos << r;
        totais << t;
        arquivoDuranteAvanco << conteudo(destino);
    });
    QObject::connect(&d, &Download::terminou, &d, [this] { eventos << QStringLiteral("terminou"); });
}

} // namespace

// One server and one temporary folder serve every test function and data row; init resets the
// folder and the proxy before each one.
class TestDownloader : public QObject {
    Q_OBJECT

    ServidorTeste servidor_;
    QTemporaryDir pasta_;
    QString destino_;

    // A transfer that did not succeed: one end reported as such, cancelled or not, and the older copy left
    // whole with nothing beside it.
    void confereSemSucesso(const QSignalSpy& fins, const Download& d, bool cancelada) {
        // The first argument of the first terminou must be false.
        QCOMPARE(fins.first().first().toBool(), false);
        QCOMPARE(d.ultimaCancelada(), cancelada);
        QCOMPARE(conteudo(destino_), QByteArray("versao antiga"));
        // Only arquivo.txt may remain, so no temporary or partial file was left beside it.
        QCOMPARE(QDir(pasta_.path()).entryList(QDir::Files), QStringList{QStringLiteral("arquivo.txt")});
    }

private Q_SLOTS:
    // Runs before each test function and each data row, so every case starts from the same folder
    // and proxy state.
    void init() {
        // Loopback transfers must not depend on the machine's proxy; the proxy test sets its own.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QVERIFY(pasta_.isValid());
        // Clears files left by earlier cases, such as segundo.txt from encadeado.
        for (const QString& f : QDir(pasta_.path()).entryList(QDir::Files))
            QFile::remove(pasta_.filePath(f));
        destino_ = pasta_.filePath(QStringLiteral("arquivo.txt"));
        // Seeds the older copy, "versao antiga", that every failure and cancel case expects to
        // find intact.
        grava(destino_, "versao antiga");
    }
    void cleanup() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    // Asynchronous: baixa returns before any signal, the signals come in order and the file is replaced only
    // after the last progress report.
    void sucesso_data() {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QByteArray>("esperado");
        QTest::addColumn<bool>("tamanhoConhecido");
        QTest::newRow("pequeno") << QStringLiteral("/ok.txt") << QByteArray("conteudo novo\r\n") << true;
        QTest::newRow("redirecionado")
            << QStringLiteral("/redireciona") << QByteArray("conteudo novo\r\n") << true;
        // 30 blocks (983040 bytes) is more than 4 × kBloco, so this row also checks that progress
        // is reported more than once.
        QTest::newRow("em blocos") << QStringLiteral("/blocos/30") << ServidorTeste::corpoDosBlocos(30) << true;
        QTest::newRow("sem tamanho")
            << QStringLiteral("/sem-tamanho/30") << ServidorTeste::corpoDosBlocos(30) << false;
    }
    void sucesso() {
        QFETCH(QString, caminho);
        QFETCH(QByteArray, esperado);
        QFETCH(bool, tamanhoConhecido);
        Download d;
        Registro reg;
        reg.liga(d, destino_);
        QSignalSpy fins(&d, &Download::terminou);
        d.defineUrl(servidor_.url(caminho));
        // Surrounding spaces and a tab check that defineArquivo trims the path; arquivo() must
        // return it trimmed.
        d.defineArquivo(QStringLiteral("  ") + destino_ + QStringLiteral(" \t"));
        QCOMPARE(d.arquivo(), destino_);

        int conclusoes = 0;
        bool sucesso = false;
        // The conclusion callback checks that terminou was already emitted exactly once when it
        // runs.
        QVERIFY(d.baixa([&](bool s) {
            ++conclusoes;
            sucesso = s;
            QCOMPARE(fins.size(), 1); // after terminou
        }));
        // No signal may come before baixa returns, so the start is asynchronous.
        QVERIFY(reg.eventos.isEmpty());
        QVERIFY(d.emAndamento());
        // A second baixa is refused while the first is still running.
        QVERIFY(!d.baixa()); // one transfer at a time
        QTRY_COMPARE_WITH_TIMEOUT(conclusoes, 1, 10000);
        QVERIFY(sucesso);
        QVERIFY(!d.emAndamento());
        QCOMPARE(fins.size(), 1);
        QCOMPARE(fins.first().first().toBool(), true);
        QCOMPARE(d.ultimoCodigo(), 0);
        QVERIFY(!d.ultimaCancelada());
        QCOMPARE(conteudo(destino_), esperado);
        QCOMPARE(QDir(pasta_.path()).entryList(QDir::Files), QStringList{QStringLiteral("arquivo.txt")});

        QCOMPARE(reg.eventos.first(), QStringLiteral("iniciou"));
        QCOMPARE(reg.eventos.last(), QStringLiteral("terminou"));
        QCOMPARE(reg.eventos.count(QStringLiteral("iniciou")), 1);
        // Everything between the single iniciou and the final terminou must be avancou.
        QCOMPARE(reg.eventos.count(QStringLiteral("avancou")), reg.eventos.size() - 2);
        QVERIFY(std::is_sorted(reg.recebidos.begin(), reg.recebidos.end()));
        QCOMPARE(reg.recebidos.last(), esperado.size());
        QCOMPARE(reg.totais.last(), esperado.size());
        // While the size is unknown it is reported as 0; the last report always has it.
        const qsizetype totaisCertos = reg.totais.count(esperado.size());
        // With a known size, every report carries the total; without one, only the last does.
        // Example for /sem-tamanho/30: totals 0, 0, …, 983040.
        QCOMPARE(totaisCertos, tamanhoConhecido ? reg.totais.size() : 1);
        if (!tamanhoConhecido) QCOMPARE(reg.totais.count(0), reg.totais.size() - 1);
        if (esperado.size() > 4 * kBloco) QVERIFY2(reg.recebidos.size() > 1, "vários relatos de progresso");
        // The older copy stays whole until the body is complete.
        QCOMPARE(reg.arquivoDuranteAvanco.count(QByteArray("versao antiga")), reg.arquivoDuranteAvanco.size());
        // Every request must carry a browser-style agent that starts with "Mozilla/5.0 (".
        QVERIFY(servidor_.agentes.last().startsWith(QStringLiteral("Mozilla/5.0 (")));
    }

    // The conclusao of one transfer may start the next one on the same object.
    void encadeado() {
        Download d;
        QSignalSpy fins(&d, &Download::terminou);
        const QString segundo = pasta_.filePath(QStringLiteral("segundo.txt"));
        d.defineUrl(servidor_.url(QStringLiteral("/ok.txt")));
        d.defineArquivo(destino_);
        bool segundoIniciado = false;
        int sucessos = 0;
        // Inside the conclusion callback the URL and file are changed and baixa is called again;
        // segundoIniciado shows the object already accepted a new transfer at that point.
        QVERIFY(d.baixa([&](bool s) {
            sucessos += s;
            d.defineUrl(servidor_.url(QStringLiteral("/blocos/2")));
            d.defineArquivo(segundo);
            segundoIniciado = d.baixa([&](bool s2) { sucessos += s2; });
        }));
        QTRY_COMPARE_WITH_TIMEOUT(fins.size(), 2, 10000);
        QVERIFY(segundoIniciado);
        // Each true result adds 1, so 2 means both transfers succeeded.
        QCOMPARE(sucessos, 2);
        QCOMPARE(conteudo(destino_), QByteArray("conteudo novo\r\n"));
        QCOMPARE(conteudo(segundo), ServidorTeste::corpoDosBlocos(2));
    }

    // A failed transfer: terminou(false) once, the code that says why, and the older copy as it was.
    void falha_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("tempoLimite");
        QTest::newRow("404") << servidor_.url(QStringLiteral("/nao-existe.txt")) << QString()
                             << int(QNetworkReply::ContentNotFoundError) << 60000;
        // Port 1 on loopback is expected to have no listener, which gives a refused connection.
        QTest::newRow("sem servidor") << QStringLiteral("http://127.0.0.1:1/ok.txt") << QString()
                                      << int(QNetworkReply::ConnectionRefusedError) << 60000;
        // With a 300 ms limit and /mudo sending nothing after its headers, the transfer must end
        // by timeout.
        QTest::newRow("tempo esgotado")
            << servidor_.url(QStringLiteral("/mudo")) << QString() << int(QNetworkReply::TimeoutError) << 300;
        // A relative name placed under the folder but inside folders that do not exist; the
        // failure is local, with kErroArquivoLocal.
        QTest::newRow("pasta inexistente")
            << servidor_.url(QStringLiteral("/ok.txt")) << QStringLiteral("nao/existe/arquivo.txt")
            << Download::kErroArquivoLocal << 60000;
    }
    void falha() {
        QFETCH(QString, url);
        QFETCH(QString, arquivo);
        QFETCH(int, codigo);
        QFETCH(int, tempoLimite);
        Download d;
        Registro reg;
        reg.liga(d, destino_);
        QSignalSpy fins(&d, &Download::terminou);
        d.defineUrl(url);
        // An empty arquivo column means the usual destination.
        d.defineArquivo(arquivo.isEmpty() ? destino_ : pasta_.filePath(arquivo));
        d.defineTempoLimite(tempoLimite);
        // Blocks until the end and returns false on failure; terminou has already fired by then.
        QVERIFY(!d.baixaAguardando());
        QCOMPARE(fins.size(), 1);
        confereSemSucesso(fins, d, false);
        QCOMPARE(d.ultimoCodigo(), codigo);
        // No row, not even the local-file one, may report progress.
        QCOMPARE(reg.eventos.count(QStringLiteral("avancou")), 0);
    }

    // A body that never ends or trickles in stops at its limit, however often a byte arrives; the older copy
    // stays.
    void limites_data() {
        QTest::addColumn<qint64>("tamanhoMaximo");
        QTest::addColumn<int>("prazoTotal");
        QTest::addColumn<int>("codigo");
        // A 98304-byte cap against a 32768000-byte body.
        QTest::newRow("tamanho") << qint64(3 * kBloco) << 60000 << Download::kErroTamanhoExcedido;
        // The default size cap with a 300 ms total deadline; a block arrives every 10 ms, so only
        // a deadline on the whole transfer can stop it.
        QTest::newRow("prazo total") << Download::kTamanhoMaximoPadrao << 300
                                     << Download::kErroPrazoEsgotado;
    }
    void limites() {
        QFETCH(qint64, tamanhoMaximo);
        QFETCH(int, prazoTotal);
        QFETCH(int, codigo);
        Download d;
        QSignalSpy fins(&d, &Download::terminou);
        d.defineUrl(servidor_.url(QStringLiteral("/blocos/1000")));
        d.defineArquivo(destino_);
        d.defineTamanhoMaximo(tamanhoMaximo);
        d.definePrazoTotal(prazoTotal);
        QElapsedTimer relogio;
        relogio.start();
        QVERIFY(!d.baixaAguardando());
        // Either limit must end the transfer long before the roughly 10 s the full body needs.
        QVERIFY2(relogio.elapsed() < 5000, "o corpo inteiro leva 10 s");
        QCOMPARE(fins.size(), 1);
        confereSemSucesso(fins, d, false);
        QCOMPARE(d.ultimoCodigo(), codigo);
        // The failure message must be specific, not the generic download error text.
        QVERIFY(mensagemDaFalha(d) != kMensagemErroDownload);
    }

    // cancela() at any moment ends the transfer cancelled at once, with no report after it and the older copy
    // kept; before the request nothing reaches the server.
    void cancelamento_data() {
        QTest::addColumn<QString>("quando");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<int>("pedidos");
        // Cancelled right after baixa returns: no iniciou and no request reaches the server.
        QTest::newRow("logo depois de baixa") << QStringLiteral("antes") << QStringLiteral("/ok.txt") << 0;
        QTest::newRow("em iniciou") << QStringLiteral("iniciou") << QStringLiteral("/ok.txt") << 0;
        // The first progress report needs the request, so one reaches the server; /blocos/1000
        // keeps the body far from complete.
        QTest::newRow("no primeiro avanco") << QStringLiteral("avancou") << QStringLiteral("/blocos/1000") << 1;
        QTest::newRow("esperando dados") << QStringLiteral("espera") << QStringLiteral("/mudo") << 1;
    }
    void cancelamento() {
        QFETCH(QString, quando);
        QFETCH(QString, caminho);
        QFETCH(int, pedidos);
        Download d;
        Registro reg;
        reg.liga(d, destino_);
        QSignalSpy fins(&d, &Download::terminou);
        int avancosDepois = 0;
        bool cancelado = false;
        // Connected after reg.liga, so Registro records each signal before these handlers cancel.
        connect(&d, &Download::iniciou, &d, [&] {
            if (quando != QStringLiteral("iniciou")) return;
            cancelado = true;
            d.cancela();
        });
        // Counts reports that arrive after the cancel; there must be none.
        connect(&d, &Download::avancou, &d, [&] {
            if (cancelado) ++avancosDepois;
            if (quando != QStringLiteral("avancou")) return;
            cancelado = true;
            d.cancela();
        });
        // For the "espera" row, a single-shot timer cancels after 300 ms while /mudo is silent.
        QTimer espera;
        espera.setSingleShot(true);
        connect(&espera, &QTimer::timeout, &d, [&] {
            cancelado = true;
            d.cancela();
        });
        d.defineUrl(servidor_.url(caminho));
        d.defineArquivo(destino_);
        // The server is shared across cases, so the count of requests made here is measured from
        // this starting value.
        const qsizetype pedidosAntes = servidor_.pedidos.size();

        QElapsedTimer relogio;
        relogio.start();
        QVERIFY(d.baixa());
        if (quando == QStringLiteral("antes")) {
            cancelado = true;
            d.cancela();
        }
        if (quando == QStringLiteral("espera")) espera.start(300);
        QTRY_COMPARE_WITH_TIMEOUT(fins.size(), 1, 5000);
        QVERIFY2(relogio.elapsed() < 5000, "o corpo inteiro leva 10 s");
        QVERIFY(cancelado);
        QVERIFY(!d.emAndamento());
        confereSemSucesso(fins, d, true);
        QCOMPARE(avancosDepois, 0);
        // Only the "antes" row ends before iniciou.
        QCOMPARE(reg.eventos.count(QStringLiteral("iniciou")), quando == QStringLiteral("antes") ? 0 : 1);
        QCOMPARE(servidor_.pedidos.size() - pedidosAntes, pedidos);
    }

    // Ticked, requests go to the proxy as absolute URLs; bad fields fall back to the system configuration.
    void proxy() {
        // The test server itself acts as the proxy.
        const QString porta = QString::number(servidor_.porta());
        // The host with surrounding spaces is accepted, so aplicaProxy trims it.
        QVERIFY(aplicaProxy(true, QStringLiteral(" 127.0.0.1 "), porta));
        Download d;
        // A .invalid host cannot resolve, so this download can only succeed through the proxy.
        d.defineUrl(QStringLiteral("http://kembra.invalid/versao.txt"));
        d.defineArquivo(destino_);
        QVERIFY(d.baixaAguardando());
        // The proxy received the absolute URL in the request line.
        QCOMPARE(servidor_.pedidos.last(), QStringLiteral("http://kembra.invalid/versao.txt"));
        QCOMPARE(conteudo(destino_), QByteArray("via proxy"));

        // Unticked, aplicaProxy returns false and leaves the system configuration in use.
        QVERIFY(!aplicaProxy(false, QStringLiteral("127.0.0.1"), porta));
        QVERIFY(QNetworkProxyFactory::usesSystemConfiguration());
        // A non-numeric port, a blank host and port 70000 (above 65535) are each rejected, and the
        // system configuration stays in use.
        QVERIFY(!aplicaProxy(true, QStringLiteral("127.0.0.1"), QStringLiteral("porta")));
        QVERIFY(!aplicaProxy(true, QStringLiteral(" "), porta));
        QVERIFY(!aplicaProxy(true, QStringLiteral("127.0.0.1"), QStringLiteral("70000")));
        QVERIFY(QNetworkProxyFactory::usesSystemConfiguration());
    }
};

QTEST_MAIN(TestDownloader)
#include "test_download.moc"
