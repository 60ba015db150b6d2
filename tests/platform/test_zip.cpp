// Zip extraction and the matrix download, with archives written by libarchive and a local HTTP server.
#include "platform/baixamatriz.h"
#include "platform/zip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxy>
#include "../support/arquivos_teste.h"
#include "../support/montazip.h"
#include "../support/limite_arquivo.h"
#include "../support/servidor_http.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace kembra;
using kembra::teste::Membro;
using kembra::teste::montaZip;
using kembra::teste::conteudo;
using kembra::teste::grava;

namespace {

// Every file and link under a folder, relative and sorted.
QStringList arvore(const QString& pasta) {
    QStringList r;
    QDirIterator it(pasta, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        r << QDir(pasta).relativeFilePath(it.next());
    r.sort();
    return r;
}

// Answers the paths it was given with their bodies, anything else with 404.
class ServidorZip : public teste::ServidorHttp {
public:
    QHash<QByteArray, QByteArray> arquivos;
    QStringList pedidos;

private:
    void responde(QTcpSocket* s, const QByteArray& cabecalho) override {
        const QByteArray alvo = teste::ServidorHttp::alvo(cabecalho);
        pedidos << QString::fromLatin1(alvo);
        const bool existe = arquivos.contains(alvo);
        envia(s, existe ? "200 OK" : "404 Not Found", existe ? arquivos.value(alvo) : QByteArray("nao encontrado"),
              "application/zip");
    }
};

const QString kMatriz = QStringLiteral("Matriz_12_6_4_6.txt");

} // namespace

class TestZip : public QObject {
    Q_OBJECT

    ServidorZip servidor_;
    std::unique_ptr<QTemporaryDir> raiz_;
    QString pasta_; // the destination; everything else under raiz_ is "outside"

    QString extraiBytes(const QByteArray& zip, ResultadoExtracao& r, const OpcoesExtracao& opcoes = {}) {
        const QString arquivo = raiz_->filePath(QStringLiteral("pacote.zip"));
        grava(arquivo, zip);
        r = extraiZip(arquivo, pasta_, opcoes);
        return arquivo;
    }

private Q_SLOTS:
    void init() {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        raiz_ = std::make_unique<QTemporaryDir>();
        QVERIFY(raiz_->isValid());
        pasta_ = raiz_->filePath(QStringLiteral("Kembra_Matrizes"));
        QVERIFY(QDir().mkpath(pasta_));
        servidor_.arquivos.clear();
        servidor_.pedidos.clear();
    }

    // A plain archive lands in the folder with its sub-folders; an older file of the same name is replaced;
    // links are not created; no temporary file is left behind.
    void extraiTudo() {
        grava(pasta_ + QStringLiteral("/a.txt"), "versao antiga, mais longa que a nova");
        ResultadoExtracao r;
        extraiBytes(montaZip({{QStringLiteral("a.txt"), "novo a", {}},
                              {QStringLiteral("sub/b.txt"), "b", {}},
                              {QStringLiteral("win\\c.txt"), "c", {}},
                              {QStringLiteral("ligacao"), {}, QStringLiteral("/etc/passwd")}}),
                    r);
        QVERIFY2(r.sucesso, qPrintable(r.erro));
        QVERIFY(r.erro.isEmpty());
        QCOMPARE(r.arquivos,
                 (QStringList{pasta_ + QStringLiteral("/a.txt"), pasta_ + QStringLiteral("/sub/b.txt"),
                              pasta_ + QStringLiteral("/win/c.txt")}));
        QCOMPARE(conteudo(pasta_ + QStringLiteral("/a.txt")), QByteArray("novo a"));
        QCOMPARE(conteudo(pasta_ + QStringLiteral("/sub/b.txt")), QByteArray("b"));
        QCOMPARE(arvore(pasta_), (QStringList{QStringLiteral("a.txt"), QStringLiteral("sub/b.txt"),
                                              QStringLiteral("win/c.txt")}));
    }

    // One hostile member fails the whole archive: the safe member beside it is not written either, the
    // older file stays, nothing appears outside the folder and no temporary file is left.
    void recusaMembroPerigoso_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("citado"); // libarchive hands "\\" over as "/"
        QTest::newRow("sobe") << QStringLiteral("../fora.txt") << QStringLiteral("../fora.txt");
        QTest::newRow("sobe no meio")
            << QStringLiteral("sub/../../fora.txt") << QStringLiteral("sub/../../fora.txt");
        QTest::newRow("sobe com barra invertida")
            << QStringLiteral("..\\fora.txt") << QStringLiteral("fora.txt");
        QTest::newRow("absoluto") << QStringLiteral("/tmp/x") << QStringLiteral("/tmp/x");
        QTest::newRow("absoluto dentro da raiz")
            << QStringLiteral("<raiz>/fora.txt") << QStringLiteral("/fora.txt");
        QTest::newRow("unidade") << QStringLiteral("C:/fora.txt") << QStringLiteral("C:/fora.txt");
    }
    void recusaMembroPerigoso() {
        QFETCH(QString, nome);
        QFETCH(QString, citado);
        nome.replace(QStringLiteral("<raiz>"), raiz_->path());
        const QByteArray tmpX = conteudo(QStringLiteral("/tmp/x"));
        grava(pasta_ + QStringLiteral("/boa.txt"), "antiga");
        ResultadoExtracao r;
        extraiBytes(montaZip({{QStringLiteral("boa.txt"), "nova", {}}, {nome, "mal", {}}}), r);
        QVERIFY(!r.sucesso);
        QVERIFY(r.arquivos.isEmpty());
        QVERIFY2(r.erro.contains(QStringLiteral("foi recusado")) && r.erro.contains(citado),
                 qPrintable(r.erro));
        QCOMPARE(conteudo(pasta_ + QStringLiteral("/boa.txt")), QByteArray("antiga"));
        QCOMPARE(arvore(raiz_->path()),
                 (QStringList{QStringLiteral("Kembra_Matrizes/boa.txt"), QStringLiteral("pacote.zip")}));
        QCOMPARE(conteudo(QStringLiteral("/tmp/x")), tmpX);
    }

    // A sub-folder that is a link to elsewhere cannot carry a member out of the folder.
    void recusaPastaLigadaParaFora() {
        const QString fora = raiz_->filePath(QStringLiteral("fora"));
        QVERIFY(QDir().mkpath(fora));
        QVERIFY(QFile::link(fora, pasta_ + QStringLiteral("/sub")));
        ResultadoExtracao r;
        extraiBytes(montaZip({{QStringLiteral("sub/x.txt"), "x", {}}}), r);
        QVERIFY(!r.sucesso);
        QVERIFY(QDir(fora).isEmpty());
    }

    // A damaged archive replaces nothing, even the members read before the damage.
    void arquivoDanificadoNaoSubstitui() {
        grava(pasta_ + QStringLiteral("/a.txt"), "antiga");
        QByteArray zip = montaZip(
            {{QStringLiteral("a.txt"), "nova", {}}, {QStringLiteral("b.txt"), QByteArray(5000, 'b'), {}}});
        zip.truncate(zip.size() / 2);
        ResultadoExtracao r;
        extraiBytes(zip, r);
        QVERIFY(!r.sucesso);
        QVERIFY(!r.erro.isEmpty());
        QCOMPARE(arvore(pasta_), QStringList{QStringLiteral("a.txt")});
        QCOMPARE(conteudo(pasta_ + QStringLiteral("/a.txt")), QByteArray("antiga"));

        extraiZip(raiz_->filePath(QStringLiteral("inexistente.zip")), pasta_);
        QCOMPARE(arvore(pasta_), QStringList{QStringLiteral("a.txt")});
    }

    // A member that cannot be written whole (disk full; here a file size limit) fails the extraction and
    // replaces nothing, not even the members written before it.
    void membroQueNaoCabeNaoSubstitui() {
        grava(pasta_ + QStringLiteral("/a.txt"), "antiga");
        const QString arquivo = raiz_->filePath(QStringLiteral("pacote.zip"));
        grava(arquivo, montaZip({{QStringLiteral("a.txt"), "nova", {}},
                                 {QStringLiteral("b.txt"), QByteArray(5000, 'b'), {}}}));
        ResultadoExtracao r;
        {
            const teste::LimiteArquivo limite(1024);
            r = extraiZip(arquivo, pasta_);
        }
        QVERIFY(!r.sucesso);
        QVERIFY(r.erro.contains(QStringLiteral("Não foi possível gravar")));
        QCOMPARE(arvore(pasta_), QStringList{QStringLiteral("a.txt")});
        QCOMPARE(conteudo(pasta_ + QStringLiteral("/a.txt")), QByteArray("antiga"));
    }

    void selecao_data() {
        QTest::addColumn<QString>("membro");
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<bool>("sucesso");
        QTest::addColumn<QStringList>("escritos");
        QTest::newRow("um membro, outra caixa")
            << QStringLiteral("MS.TXT") << QString() << true << QStringList{QStringLiteral("ms.txt")};
        QTest::newRow("membro ausente") << QStringLiteral("qi.txt") << QString() << false << QStringList{};
        QTest::newRow("padrao") << QString() << QStringLiteral("*.TXT") << true
                                << QStringList{QStringLiteral("ms.txt"), QStringLiteral("sub/outro.txt")};
    }
    // Members left out by the selection are not checked: a hostile one beside them does not matter.
    void selecao() {
        QFETCH(QString, membro);
        QFETCH(QString, padrao);
        QFETCH(bool, sucesso);
        QFETCH(QStringList, escritos);
        ResultadoExtracao r;
        OpcoesExtracao opcoes;
        opcoes.membro = membro;
        opcoes.padrao = padrao;
        extraiBytes(montaZip({{QStringLiteral("ms.txt"), "ms", {}},
                              {QStringLiteral("sub/outro.txt"), "outro", {}},
                              {QStringLiteral("leia.url"), "url", {}},
                              {QStringLiteral("../fora.exe"), "exe", {}}}),
                    r, opcoes);
        QCOMPARE(r.sucesso, sucesso);
        QCOMPARE(arvore(pasta_), escritos);
        if (!sucesso) QVERIFY(r.erro.contains(membro));
    }

    // Download of a matrix, blocking and asynchronous.
    void baixa_data() {
        QTest::addColumn<bool>("assincrono");
        QTest::newRow("aguardando") << false;
        QTest::newRow("assincrono") << true;
    }
    void baixa() {
        QFETCH(bool, assincrono);
        const QString alvo = pasta_ + QLatin1Char('/') + kMatriz;
        const QString outra = pasta_ + QStringLiteral("/Matriz_10_5_3_5.txt");
        grava(alvo, "matriz antiga");
        grava(outra, "outra matriz");
        const QString inexistente =
            QStringLiteral("Matriz solicitada não existe no site 127.0.0.1. Use as matrizes instaladas com o "
                           "programa (lista de matrizes) ou gere a sua pelo compactador.");
        const QByteArray zipBom = montaZip({{kMatriz, "12\r\n 01 02 03 04 05 06\r\n", {}}});

        const auto roda = [&](const QString& nome) {
            BaixaMatriz b;
            if (!assincrono) return b.baixaAguardando(servidor_.base(), nome, pasta_);
            ResultadoBaixaMatriz r;
            int chamadas = 0;
            [&] {
                QVERIFY(b.inicia(servidor_.base(), nome, pasta_, [&](const ResultadoBaixaMatriz& x) {
                    r = x;
                    ++chamadas;
                }));
                QTRY_COMPARE_WITH_TIMEOUT(chamadas, 1, 10000);
            }();
            return r;
        };

        // Missing on the site: the older matrix stays.
        ResultadoBaixaMatriz r = roda(kMatriz);
        QVERIFY(!r.sucesso);
        QCOMPARE(r.mensagem, inexistente);
        QCOMPARE(servidor_.pedidos, QStringList{QStringLiteral("/matrizes/Matriz_12_6_4_6.zip")});
        QCOMPARE(conteudo(alvo), QByteArray("matriz antiga"));

        // A zip with a member that climbs out is refused and writes nothing.
        servidor_.arquivos.insert(
            "/matrizes/Matriz_12_6_4_6.zip",
            montaZip({{kMatriz, "nova", {}}, {QStringLiteral("../fora.txt"), "x", {}}}));
        r = roda(kMatriz);
        QVERIFY(!r.sucesso);
        QVERIFY2(r.mensagem.contains(QStringLiteral("../fora.txt")), qPrintable(r.mensagem));
        QCOMPARE(conteudo(alvo), QByteArray("matriz antiga"));
        QCOMPARE(arvore(raiz_->path()), (QStringList{QStringLiteral("Kembra_Matrizes/Matriz_10_5_3_5.txt"),
                                                     QStringLiteral("Kembra_Matrizes/") + kMatriz}));

        // A zip, or a matrix in it, that cannot be written here (disk full) is reported as such, not as
        // missing on the site; the older matrix stays.
        QByteArray ruido(6000, '\0');
        quint32 x = 12345;
        for (char& c : ruido)
            c = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
        const QList<QPair<QByteArray, QString>> cheios = {
            {ruido, QStringLiteral("Não foi possível gravar a matriz baixada: ")},
            {QByteArray(8000, '1'), QStringLiteral("Não foi possível gravar na pasta ")}};
        for (const auto& [corpo, inicio] : cheios) {
            servidor_.arquivos.insert("/matrizes/Matriz_12_6_4_6.zip", montaZip({{kMatriz, corpo, {}}}));
            {
                const teste::LimiteArquivo limite(1024);
                r = roda(kMatriz);
            }
            QVERIFY(!r.sucesso);
            QVERIFY2(r.mensagem.startsWith(inicio), qPrintable(r.mensagem));
            QCOMPARE(conteudo(alvo), QByteArray("matriz antiga"));
        }

        // A zip without any matrix in it is no success.
        servidor_.arquivos.insert("/matrizes/Matriz_12_6_4_6.zip",
                                  montaZip({{QStringLiteral("leia.url"), "u", {}}}));
        r = roda(kMatriz);
        QVERIFY(!r.sucesso);
        QCOMPARE(r.mensagem, inexistente);

        // Success: the matrix is replaced, the other one untouched, no zip left in the folder.
        servidor_.arquivos.insert("/matrizes/Matriz_12_6_4_6.zip", zipBom);
        r = roda(QStringLiteral(" ") + kMatriz);
        QVERIFY2(r.sucesso, qPrintable(r.mensagem));
        QCOMPARE(r.mensagem, QStringLiteral("Matriz baixada com sucesso."));
        QCOMPARE(r.arquivos, QStringList{alvo});
        QCOMPARE(conteudo(alvo), QByteArray("12\r\n 01 02 03 04 05 06\r\n"));
        QCOMPARE(conteudo(outra), QByteArray("outra matriz"));
        QCOMPARE(arvore(pasta_), (QStringList{QStringLiteral("Matriz_10_5_3_5.txt"), kMatriz}));

        // A name that is not a bare file name asks the site nothing.
        const qsizetype pedidos = servidor_.pedidos.size();
        r = roda(QStringLiteral("../Matriz_12_6_4_6.txt"));
        QVERIFY(!r.sucesso);
        QCOMPARE(servidor_.pedidos.size(), pedidos);
    }
};

QTEST_MAIN(TestZip)
#include "test_zip.moc"
