// The downloader against a real HTTP server on 127.0.0.1.
#include "platform/download.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include "../support/servidor_http.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

using namespace kembra;

namespace {

constexpr qint64 kBloco = 32 * 1024;

// Paths: /ok.txt, /redireciona (to /ok.txt), /blocos/N (N blocks of 32 KiB, 10 ms apart), /mudo (headers,
// then silence), anything else 404; an absolute URL in the request line is answered as a proxy would.
class ServidorTeste : public teste::ServidorHttp {
public:
    QStringList pedidos;
    QStringList agentes;

    static QByteArray corpoDosBlocos(int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += QByteArray(kBloco, static_cast<char>('a' + i % 26));
        return b;
    }

private:
    void responde(QTcpSocket* s, const QByteArray& cabecalho) override {
        const QByteArray alvo = teste::ServidorHttp::alvo(cabecalho);
        pedidos << QString::fromLatin1(alvo);
        for (const QByteArray& l : cabecalho.split('\n'))
            if (l.toLower().startsWith("user-agent:")) agentes << QString::fromLatin1(l.mid(11).trimmed());
        if (alvo.startsWith("http://")) return envia(s, "200 OK", "via proxy");
        if (alvo == "/ok.txt") return envia(s, "200 OK", "conteudo novo\r\n");
        if (alvo == "/redireciona") return envia(s, "302 Found", "", "text/plain", "Location: /ok.txt\r\n");
        if (alvo == "/mudo") {
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n");
            return;
        }
        if (alvo.startsWith("/blocos/")) {
            const int n = alvo.mid(8).toInt();
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                     QByteArray::number(n * kBloco) + "\r\nConnection: close\r\n\r\n");
            auto* relogio = new QTimer(s);
            connect(relogio, &QTimer::timeout, s, [s, relogio, n, enviados = 0]() mutable {
                if (s->state() != QAbstractSocket::ConnectedState) return relogio->stop();
                s->write(QByteArray(kBloco, static_cast<char>('a' + enviados % 26)));
                if (++enviados == n) {
                    relogio->stop();
                    s->disconnectFromHost();
                }
            });
            relogio->start(10);
            return;
        }
        envia(s, "404 Not Found", "nao encontrado");
    }
};

// Every event of one transfer, in order.
struct Registro {
    QStringList eventos;
    QList<qint64> tamanhosDownloading;
    QList<qint64> posicoes;
    int fins = 0;
    bool aborted = false, erro = false;
    int codigo = 0;

    void liga(Download& d) {
        d.OnBegin = [this] { eventos << QStringLiteral("begin"); };
        d.OnDownloading = [this](qint64 tamanho, bool&) {
            eventos << QStringLiteral("downloading");
            tamanhosDownloading << tamanho;
        };
        d.OnProgress = [this](qint64 pos, qint64, TDownloadStatus status, const QString& nome, const QString&,
                              bool&) {
            eventos << nome;
            if (status == TDownloadStatus::DownloadingData) posicoes << pos;
        };
        d.OnEnd = [this](bool a, bool e, int c, const QString&) {
            eventos << QStringLiteral("end");
            ++fins;
            aborted = a;
            erro = e;
            codigo = c;
        };
    }
};

QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

void grava(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestDownloader : public QObject {
    Q_OBJECT

    ServidorTeste servidor_;
    QTemporaryDir pasta_;
    QString destino_;

private Q_SLOTS:
    void init() {
        // Loopback transfers must not depend on the machine's proxy; the proxy test sets its own.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QVERIFY(pasta_.isValid());
        for (const QString& f : QDir(pasta_.path()).entryList(QDir::Files))
            QFile::remove(pasta_.filePath(f));
        destino_ = pasta_.filePath(QStringLiteral("arquivo.txt"));
        grava(destino_, "versao antiga");
    }
    void cleanup() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    void nomesDosStatus_data() {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("nome");
        QTest::newRow("0") << 0 << 0 << QStringLiteral("NULL");
        QTest::newRow("5") << 5 << 5 << QStringLiteral("Downloading data");
        QTest::newRow("22") << 22 << 22 << QStringLiteral("Verfied mime type available");
        QTest::newRow("33") << 33 << 33 << QStringLiteral("Accept ranges");
        QTest::newRow("40") << 40 << 0 << QStringLiteral("NULL");
        QTest::newRow("-1") << -1 << 0 << QStringLiteral("NULL");
    }
    void nomesDosStatus() {
        QFETCH(int, codigo);
        QFETCH(int, status);
        QFETCH(QString, nome);
        QCOMPARE(static_cast<int>(statusDoCodigo(codigo)), status);
        QCOMPARE(nomeDoStatus(statusDoCodigo(codigo)), nome);
    }

    // Asynchronous: baixa returns before any event, events come in order and the file is replaced.
    void sucesso_data() {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("pequeno") << QStringLiteral("/ok.txt") << QByteArray("conteudo novo\r\n");
        QTest::newRow("redirecionado") << QStringLiteral("/redireciona") << QByteArray("conteudo novo\r\n");
        QTest::newRow("em blocos") << QStringLiteral("/blocos/30") << ServidorTeste::corpoDosBlocos(30);
    }
    void sucesso() {
        QFETCH(QString, caminho);
        QFETCH(QByteArray, esperado);
        Download d;
        Registro reg;
        reg.liga(d);
        d.setUrl(servidor_.url(caminho));
        d.setFilePath(QStringLiteral("  ") + destino_ + QStringLiteral(" \t"));
        QCOMPARE(d.FilePath(), destino_);
        d.setDestinationFolder(pasta_.path());

        int conclusoes = 0;
        bool sucesso = false;
        QVERIFY(d.baixa([&](bool s, std::exception_ptr e) {
            ++conclusoes;
            sucesso = s;
            QVERIFY(!e);
            QCOMPARE(reg.fins, 1); // after OnEnd
        }));
        QVERIFY(reg.eventos.isEmpty());
        QVERIFY(d.emAndamento());
        QVERIFY(!d.baixa()); // one transfer at a time
        QTRY_COMPARE_WITH_TIMEOUT(conclusoes, 1, 10000);
        QVERIFY(sucesso);
        QVERIFY(!d.emAndamento());
        QVERIFY(!reg.aborted);
        QVERIFY(!reg.erro);
        QCOMPARE(reg.codigo, 0);
        QCOMPARE(conteudo(destino_), esperado);
        QCOMPARE(QDir(pasta_.path()).entryList(QDir::Files), QStringList{QStringLiteral("arquivo.txt")});

        QCOMPARE(reg.eventos.first(), QStringLiteral("begin"));
        QCOMPARE(reg.eventos.last(), QStringLiteral("end"));
        QCOMPARE(reg.eventos.count(QStringLiteral("downloading")), 1);
        QCOMPARE(reg.tamanhosDownloading, QList<qint64>{esperado.size()});
        const qsizetype iInicio = reg.eventos.indexOf(QStringLiteral("Begin download data"));
        const qsizetype iDownloading = reg.eventos.indexOf(QStringLiteral("downloading"));
        const qsizetype iDados = reg.eventos.indexOf(QStringLiteral("Downloading data"));
        const qsizetype iFimDados = reg.eventos.indexOf(QStringLiteral("End download data"));
        QVERIFY(iInicio > 0 && iInicio < iDownloading && iDownloading < iDados && iDados < iFimDados);
        QCOMPARE(iFimDados, reg.eventos.size() - 2);
        QCOMPARE(reg.eventos.contains(QStringLiteral("Redirecting")),
                 caminho == QStringLiteral("/redireciona"));
        QVERIFY(std::is_sorted(reg.posicoes.begin(), reg.posicoes.end()));
        QCOMPARE(reg.posicoes.last(), esperado.size());
        if (esperado.size() > 4 * kBloco) QVERIFY2(reg.posicoes.size() > 1, "vários relatos de progresso");
        QVERIFY(servidor_.agentes.last().startsWith(QStringLiteral("Mozilla/5.0 (")));
    }

    // A failed transfer: OnEnd once with Error, false, and the older copy as it was.
    void falha_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<int>("tempoLimite");
        QTest::newRow("404") << servidor_.url(QStringLiteral("/nao-existe.txt")) << QString()
                             << int(QNetworkReply::ContentNotFoundError) << 60000;
        QTest::newRow("sem servidor") << QStringLiteral("http://127.0.0.1:1/ok.txt") << QString()
                                      << int(QNetworkReply::ConnectionRefusedError) << 60000;
        QTest::newRow("tempo esgotado")
            << servidor_.url(QStringLiteral("/mudo")) << QString() << int(QNetworkReply::TimeoutError) << 300;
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
        reg.liga(d);
        d.setUrl(url);
        d.setFilePath(arquivo.isEmpty() ? destino_ : pasta_.filePath(arquivo));
        d.setTempoLimite(tempoLimite);
        QVERIFY(!d.baixaAguardando());
        QCOMPARE(reg.fins, 1);
        QVERIFY(reg.erro);
        QVERIFY(!reg.aborted);
        QCOMPARE(reg.codigo, codigo);
        QCOMPARE(reg.eventos.count(QStringLiteral("downloading")), 0);
        QCOMPARE(conteudo(destino_), QByteArray("versao antiga"));
        QCOMPARE(QDir(pasta_.path()).entryList(QDir::Files), QStringList{QStringLiteral("arquivo.txt")});
    }

    // A body that never ends or trickles in stops at its limit, however often a byte arrives; the older copy
    // stays.
    void limites_data() {
        QTest::addColumn<qint64>("tamanhoMaximo");
        QTest::addColumn<int>("prazoTotal");
        QTest::addColumn<int>("codigo");
        QTest::newRow("tamanho") << qint64(3 * kBloco) << 60000 << Download::kErroTamanhoExcedido;
        QTest::newRow("prazo total") << Download::kTamanhoMaximoPadrao << 300
                                     << Download::kErroPrazoEsgotado;
    }
    void limites() {
        QFETCH(qint64, tamanhoMaximo);
        QFETCH(int, prazoTotal);
        QFETCH(int, codigo);
        Download d;
        Registro reg;
        reg.liga(d);
        d.setUrl(servidor_.url(QStringLiteral("/blocos/1000")));
        d.setFilePath(destino_);
        d.setTamanhoMaximo(tamanhoMaximo);
        d.setPrazoTotal(prazoTotal);
        QElapsedTimer relogio;
        relogio.start();
        QVERIFY(!d.baixaAguardando());
        QVERIFY2(relogio.elapsed() < 5000, "o corpo inteiro leva 10 s");
        QCOMPARE(reg.fins, 1);
        QVERIFY(reg.erro);
        QCOMPARE(reg.codigo, codigo);
        QVERIFY(mensagemDaFalha(d) != kMensagemErroDownload);
        QCOMPARE(conteudo(destino_), QByteArray("versao antiga"));
        QCOMPARE(QDir(pasta_.path()).entryList(QDir::Files), QStringList{QStringLiteral("arquivo.txt")});
    }

    // Cancels in the middle of a long body: OnEnd with aborted and not Error, older copy kept.
    void cancelamento_data() {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<bool>("lancaExcecao");
        QTest::newRow("cancel em OnProgress") << QStringLiteral("progress") << false;
        QTest::newRow("cancel em OnDownloading") << QStringLiteral("downloading") << false;
        QTest::newRow("excecao em OnProgress") << QStringLiteral("excecao") << true;
        QTest::newRow("cancela()") << QStringLiteral("metodo") << false;
    }
    void cancelamento() {
        QFETCH(QString, modo);
        QFETCH(bool, lancaExcecao);
        Download d;
        Registro reg;
        reg.liga(d);
        int relatosDepois = 0;
        bool cancelado = false;
        d.OnProgress = [&](qint64, qint64, TDownloadStatus status, const QString&, const QString&,
                           bool& cancel) {
            if (status != TDownloadStatus::DownloadingData) return;
            if (cancelado) ++relatosDepois;
            cancelado = true;
            if (modo == QStringLiteral("progress")) cancel = true;
            if (modo == QStringLiteral("excecao")) throw std::runtime_error("falha no manipulador");
            if (modo == QStringLiteral("metodo")) d.cancela();
        };
        if (modo == QStringLiteral("downloading"))
            d.OnDownloading = [&](qint64, bool& cancel) { cancelado = cancel = true; };
        d.setUrl(servidor_.url(QStringLiteral("/blocos/1000")));
        d.setFilePath(destino_);

        QElapsedTimer relogio;
        relogio.start();
        bool lancou = false;
        try {
            QVERIFY(!d.baixaAguardando());
        } catch (const std::runtime_error& e) {
            lancou = true;
            QCOMPARE(QByteArray(e.what()), QByteArray("falha no manipulador"));
        }
        QCOMPARE(lancou, lancaExcecao);
        QVERIFY(cancelado);
        QVERIFY2(relogio.elapsed() < 5000, "o corpo inteiro leva 10 s");
        QCOMPARE(relatosDepois, 0);
        QCOMPARE(reg.fins, 1);
        QVERIFY(reg.aborted);
        QVERIFY(!reg.erro);
        QVERIFY(!reg.eventos.contains(QStringLiteral("End download data")));
        QCOMPARE(conteudo(destino_), QByteArray("versao antiga"));
        QCOMPARE(QDir(pasta_.path()).entryList(QDir::Files), QStringList{QStringLiteral("arquivo.txt")});
    }

    // An exception in OnBegin fails the transfer, one in OnEnd leaves it done; both come out afterwards.
    void excecaoDepoisDaTransferencia_data() {
        QTest::addColumn<bool>("noInicio");
        QTest::addColumn<QByteArray>("arquivoFinal");
        QTest::newRow("OnBegin") << true << QByteArray("versao antiga");
        QTest::newRow("OnEnd") << false << QByteArray("conteudo novo\r\n");
    }
    void excecaoDepoisDaTransferencia() {
        QFETCH(bool, noInicio);
        QFETCH(QByteArray, arquivoFinal);
        Download d;
        Registro reg;
        reg.liga(d);
        if (noInicio)
            d.OnBegin = [] { throw std::invalid_argument("inicio"); };
        else
            d.OnEnd = [&reg](bool, bool e, int, const QString&) {
                reg.erro = e;
                ++reg.fins;
                throw std::invalid_argument("fim");
            };
        d.setUrl(servidor_.url(QStringLiteral("/ok.txt")));
        d.setFilePath(destino_);
        const qsizetype pedidosAntes = servidor_.pedidos.size();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, d.baixaAguardando());
        QCOMPARE(reg.fins, 1);
        QCOMPARE(reg.erro, noInicio);
        QCOMPARE(servidor_.pedidos.size() - pedidosAntes, noInicio ? 0 : 1);
        QCOMPARE(conteudo(destino_), arquivoFinal);
        QVERIFY(!d.emAndamento());
    }

    // Ticked, requests go to the proxy as absolute URLs; bad fields fall back to the system configuration.
    void proxy() {
        const QString porta = QString::number(servidor_.porta());
        QVERIFY(aplicaProxy(true, QStringLiteral(" 127.0.0.1 "), porta));
        Download d;
        d.setUrl(QStringLiteral("http://kembra.invalid/versao.txt"));
        d.setFilePath(destino_);
        QVERIFY(d.baixaAguardando());
        QCOMPARE(servidor_.pedidos.last(), QStringLiteral("http://kembra.invalid/versao.txt"));
        QCOMPARE(conteudo(destino_), QByteArray("via proxy"));

        QVERIFY(!aplicaProxy(false, QStringLiteral("127.0.0.1"), porta));
        QVERIFY(QNetworkProxyFactory::usesSystemConfiguration());
        QVERIFY(!aplicaProxy(true, QStringLiteral("127.0.0.1"), QStringLiteral("porta")));
        QVERIFY(!aplicaProxy(true, QStringLiteral(" "), porta));
        QVERIFY(!aplicaProxy(true, QStringLiteral("127.0.0.1"), QStringLiteral("70000")));
        QVERIFY(QNetworkProxyFactory::usesSystemConfiguration());
    }
};

QTEST_MAIN(TestDownloader)
#include "test_download.moc"
