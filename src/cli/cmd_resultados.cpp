/*
 * Implements the resultados actions over the contest store and the result files in the work
 * folder. comandoResultados first fills missing or shorter histories from the installed data, then
 * dispatches. baixar and pacote download through Qt objects that run under an Aplicacao and are
 * watched by a timer for the stop flag. historico fetches a run of contests and reports progress.
 * mostrar prints one stored contest, importar reads a CSV or JSON history, and carregar prints a
 * range of stored result lines. Failures print to stderr and return 1.
 */
#include "aplicacao.h"
#include "argumentos.h"
#include "comandos.h"
#include "dadosinstalados.h"

#include "core/concursos.h"
#include "core/enderecos.h"
#include "core/resultados.h"
#include "platform/download.h"
#include "platform/historicoinstalado.h"
#include "platform/historicojson.h"
#include "platform/resultados.h"
#include "platform/resultadosdownload.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <iostream>
#include <random>

namespace kembra::cli {

namespace {

// Ctrl+C and SIGTERM stop the running transfer at once, not only between games.
template <class Baixador> struct VigiaParar {
    // A member timer, so the polling stops when the watcher is destroyed. Callers declare the
    // downloader first so that it outlives the watcher.
    QTimer relogio;
    explicit VigiaParar(Baixador& b) {
        // Every 100 ms the shared stop flag is checked, and if it is set the downloader is told to
        // cancel. The downloader is the connection's context, so the check runs with it.
        QObject::connect(&relogio, &QTimer::timeout, &b, [&b] {
            if (paradoGlobal()) b.cancela();
        });
        relogio.start(100);
    }
};

QString base(Origem origem) {
    // The effective base address for the origin, with an empty override.
    return QString::fromStdString(baseEfetiva(origem, ""));
}

std::string texto(const QString& s) {
    return s.toStdString();
}

// "MS 2700 14/03/2024 01 11 19 20 28 48"
void imprimeBaixado(const ConcursoBaixado& c) {
    std::cout << c.codigo << ' ' << c.concurso.numero << ' ' << c.concurso.dataApuracao << ' '
              << c.concurso.listaDezenas << '\n';
}

// Contest code of the game as the tab uses it (the print tab's "2 por bilhete" does not exist here).
std::string codigoDe(const TModalidade& jogo, const Opcoes& op) {
    // --segundo selects the game's second contest code. A game without a code is a usage error.
    const std::string_view c = codigoconcurso(jogo, op.tem("--segundo"), false);
    if (c.empty())
        throw ErroUso{"O jogo " + std::string(jogo.codigomodalidade) + " não tem arquivos de concursos."};
    return std::string(c);
}

int baixar(const std::vector<std::string>& args) {
    const Opcoes op(args, {"--jogo", "--concurso"}, {"--todos"});
    if (op.tem("--todos") && op.tem("--concurso")) throw ErroUso{"Use --concurso ou --todos, não os dois."};
    std::vector<const TModalidade*> jogos;
    if (op.tem("--todos")) {
        for (const std::string_view c : ordemTodasModalidades())
            jogos.push_back(porCodigo(c));
    } else {
        jogos.push_back(&leJogo(op, ""));
    }
    std::optional<int> concurso;
    if (op.tem("--concurso")) concurso = static_cast<int>(op.inteiro("--concurso", 1, 999999));

    // The application object is created before the Qt downloader and its timer. The stop handler
    // is installed before any transfer starts.
    Aplicacao app;
    instalaParar();
    BaixaResultados baixador(pastaTrabalho(), base(Origem::ApiOperador));
    const VigiaParar vigia(baixador);
    for (const TModalidade* jogo : jogos) {
        // A stop raised during an earlier game skips this download. The check below reports the
        // stop before looking at r.sucesso, so an interrupted transfer is never shown as an
        // ordinary failure.
        const ResultadoBaixaConcurso r =
            paradoGlobal() ? ResultadoBaixaConcurso{} : baixador.baixaAguardando(*jogo, concurso);
        if (paradoGlobal()) {
            std::cerr << "Download interrompido.\n";
            return 1;
        }
        if (!r.sucesso) {
            std::cerr << texto(r.mensagem) << '\n';
            return 1;
        }
        // Each contest written becomes one line. The first failing game ends the loop, and the
        // lines of earlier games stay printed.
        for (const ConcursoBaixado& c : r.gravados)
            imprimeBaixado(c);
    }
    return 0;
}

int mostrar(const std::vector<std::string>& args) {
    const Opcoes op(args, {"--jogo", "--concurso"}, {"--segundo"});
    op.exige({"--concurso"});
    const TModalidade& jogo = leJogo(op, "");
    const std::string codigo = codigoDe(jogo, op);
    // The lookup uses the decimal text of the parsed integer.
    const QString numero = QString::number(op.inteiro("--concurso", 1, 999999));
    const ArmazemConcursos armazem(pastaTrabalho());
    const auto c = armazem.le(codigo, numero);
    if (!c) {
        std::cerr << "Concurso não encontrado: "
                  << texto(QDir::toNativeSeparators(armazem.caminho(codigo, numero))) << '\n';
        return 1;
    }
    const ExibicaoConcurso e = exibeConcurso(jogo, codigo, *c);
    std::cout << "Concurso: " << texto(numero) << '\n';
    // A missing date prints as empty, leaving only the weekday in parentheses.
    std::cout << "Data: " << (e.data ? textoData(*e.data) : std::string()) << " (" << e.diaSemana << ")\n";
    if (!jogo.especial.painelExtra.empty()) std::cout << jogo.especial.painelExtra << ": " << e.extra << '\n';
    std::cout << "Números: " << e.dezenas << '\n';
    std::cout << "CSN: " << textoCsn(e.csn) << '\n';
    // Prize tiers are bounded by both the game's rateios and kFaixasConcurso, so a game with more
    // rateios prints only the first kFaixasConcurso.
    for (std::size_t i = 0; i < jogo.rateios.size() && i < kFaixasConcurso; ++i) {
        // A value that cannot be read prints as 0 through value_or, and an empty winner count
        // prints as "0".
        const auto valor = leValor(e.faixas[i].valor);
        std::cout << legendaRateio(jogo.rateios[i]) << ": "
                  << (e.faixas[i].ganhadores.empty() ? "0" : e.faixas[i].ganhadores) << " ganhador(es), R$ "
                  << textoMoeda(valor.value_or(0.0)) << '\n';
    }
    return 0;
}

int historico(const std::vector<std::string>& args) {
    const Opcoes op(args, {"--jogo", "--ate", "--pausa", "--tentativas"});
    const TModalidade& jogo = leJogo(op, "");
    OpcoesHistorico opcoes;
    // --ate is optional. The pause and the number of tries keep the OpcoesHistorico defaults
    // unless given, within 0..600000 ms and 1..100.
    if (op.tem("--ate")) opcoes.ate = static_cast<int>(op.inteiro("--ate", 1, 999999));
    opcoes.pausaMs = static_cast<int>(op.inteiro("--pausa", 0, 600000, opcoes.pausaMs));
    opcoes.tentativas = static_cast<int>(op.inteiro("--tentativas", 1, 100, opcoes.tentativas));

    Aplicacao app;
    instalaParar();
    AtualizacaoHistorico atualizador(pastaTrabalho(), base(Origem::ApiOperador));
    // feitos is shown counting from 1, so the first contest reads "1 de total".
    QObject::connect(&atualizador, &AtualizacaoHistorico::avancou, [](int feitos, int total, int concurso) {
        std::cerr << "Baixando o concurso " << concurso << " (" << feitos + 1 << " de " << total << ")\n";
    });
    // Ctrl+C acts as Parar: what was fetched is kept and the results file still written.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, &atualizador, [&atualizador] {
        if (paradoGlobal()) atualizador.para();
    });
    vigia.start(200);
    const ResultadoHistorico r = atualizador.executaAguardando(jogo, opcoes);
    std::cerr << texto(r.mensagem) << '\n';
    // The message always goes to stderr. The line count goes to stdout only on success.
    if (r.sucesso) std::cout << "Resultados Baixados: " << r.linhas << '\n';
    return r.sucesso ? 0 : 1;
}

int importar(const std::vector<std::string>& args) {
    std::vector<std::string> posicionais;
    const Opcoes op(args, {"--jogo", "--formato"}, {}, &posicionais);
    // The format defaults to csv. Exactly one positional file is required, and the error message
    // names it by format.
    const std::string formato = op.tem("--formato") ? op.valor("--formato") : std::string("csv");
    if (formato != "csv" && formato != "json")
        throw ErroUso{"Formato desconhecido: \"" + formato + "\" (use csv ou json)."};
    if (posicionais.size() != 1)
        throw ErroUso{formato == "json" ? "Informe o arquivo JSON do histórico."
                                        : "Informe o arquivo CSV da planilha de resultados."};
    const TModalidade& jogo = leJogo(op, "");
    const QString arquivo = QString::fromStdString(posicionais[0]);
    const ResultadoImportacao r = formato == "json" ? importaHistoricoJson(pastaTrabalho(), jogo, arquivo)
                                                    : importaHistorico(pastaTrabalho(), jogo, arquivo);
    // Skipped entries are listed on one stderr line before the summary. The summary goes to stdout
    // on success and to stderr otherwise.
    if (!r.ignoradas.empty()) {
        std::cerr << (formato == "json" ? "Concursos ignorados (posição na lista):" : "Linhas ignoradas:");
        for (const int l : r.ignoradas)
            std::cerr << ' ' << l;
        std::cerr << '\n';
    }
    (r.sucesso ? std::cout : std::cerr) << texto(r.mensagem) << '\n';
    return r.sucesso ? 0 : 1;
}

int carregar(const std::vector<std::string>& args) {
    const Opcoes op(args, {"--jogo", "--de", "--a"}, {"--segundo"});
    const TModalidade& jogo = leJogo(op, "");
    // A game without a results code prints "Sem resultados." and fails.
    const std::string_view codigo = codigoResultados(jogo, op.tem("--segundo"));
    if (codigo.empty()) {
        std::cerr << "Sem resultados.\n";
        return 1;
    }
    const auto linhas = leResultados(pastaTrabalho(), codigo);
    // A missing results file gives an empty optional to contaresultados and an empty list to
    // carregaResultados. The command still prints the range and returns 0.
    FaixaResultados f =
        contaresultados(linhas ? std::optional<int>(static_cast<int>(linhas->size())) : std::nullopt);
    // --a is applied before --de. Both accept negative values, which are handed unchanged to saiA
    // and saiDe.
    if (op.tem("--a")) f = saiA(f, static_cast<int>(op.inteiro("--a", -999999, 999999)));
    if (op.tem("--de")) f = saiDe(f, static_cast<int>(op.inteiro("--de", -999999, 999999)));
    std::cerr << "Resultados Baixados: " << f.baixados << "; de " << f.de << " a " << f.a << ".\n";
    // The last argument asks for trevo handling when the code's extra is Trevos.
    for (const std::string& l : carregaResultados(linhas.value_or(std::vector<std::string>{}), f,
                                                  extraDoCodigo(codigo) == ExtraConcurso::Trevos))
        std::cout << l << '\n';
    return 0;
}

int pacote(const std::vector<std::string>& args) {
    const Opcoes op(args, {"--jogo"});
    const TModalidade& jogo = leJogo(op, "");
    Aplicacao app;
    instalaParar();
    BaixaPacotes baixador(pastaTrabalho(), base(Origem::Site));
    const VigiaParar vigia(baixador);
    // An integer from 1 to 100000 is drawn from a freshly seeded generator and passed with the
    // game to the package download.
    std::mt19937 gerador(std::random_device{}());
    const ResultadoPacote r =
        baixador.baixaAguardando(jogo, std::uniform_int_distribution<int>(1, 100000)(gerador));
    if (paradoGlobal()) {
        std::cerr << "Download interrompido.\n";
        return 1;
    }
    if (!r.sucesso) {
        std::cerr << texto(r.mensagem) << '\n';
        return 1;
    }
    for (const QString& a : r.arquivos)
        std::cout << texto(QDir::toNativeSeparators(a)) << '\n';
    return 0;
}

// The shipped history fills the player's missing or shorter results files first.
void semeiaHistoricoCli() {
    // The count is reported only when at least one file was written. An error is printed on its
    // own line either way.
    const Semeadura s = semeiaHistorico(pastaTrabalho(), pastaHistoricoInstalado(pastaDadosCli()));
    if (!s.arquivos.isEmpty())
        std::cerr << "Histórico instalado: " << s.linhas << " concursos em " << s.arquivos.size()
                  << " arquivo(s) de resultados.\n";
    if (!s.erro.isEmpty()) std::cerr << texto(s.erro) << '\n';
}

} // namespace

// The contest store and the result histories, writing the files the window writes in the current folder.
int comandoResultados(const std::vector<std::string>& args) {
    if (args.empty())
        throw ErroUso{"Informe a ação: baixar, mostrar, historico, importar, carregar ou pacote."};
    const std::vector<std::string> resto(args.begin() + 1, args.end());
    // Seeding runs before dispatch, so it happens even for an action name that then turns out
    // unknown.
    semeiaHistoricoCli();
    if (args[0] == "baixar") return baixar(resto);
    if (args[0] == "mostrar") return mostrar(resto);
    if (args[0] == "historico") return historico(resto);
    if (args[0] == "importar") return importar(resto);
    if (args[0] == "carregar") return carregar(resto);
    if (args[0] == "pacote") return pacote(resto);
    throw ErroUso{"Ação desconhecida de resultados: \"" + args[0] + "\"."};
}

} // namespace kembra::cli
