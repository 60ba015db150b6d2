// kembra-cli apostas: the ledger of bets the window's "Minhas apostas" shows, in the same file.
#include "aplicacao.h"
#include "argumentos.h"
#include "comandos.h"

#include "core/apostas.h"
#include "core/concursos.h"
#include "core/conferencia.h"
#include "core/custo.h"
#include "platform/gravacao.h"
#include "platform/livroapostas.h"
#include "platform/resultados.h"

#include <QDate>
#include <QDir>

#include <iostream>

namespace kembra::cli {

namespace {

// Opens the ledger. A failure in the LivroApostas constructor becomes ErroArquivo, so it is
// reported as a file error rather than an uncaught ledger exception.
std::unique_ptr<LivroApostas> abreLivro() {
    try {
        return std::make_unique<LivroApostas>();
    } catch (const ErroLivro& e) {
        throw ErroArquivo{e.what()};
    }
}

// The contests are those of the work folder, as "resultados" stores them.
ArmazemConcursos concursos() {
    return ArmazemConcursos(pastaTrabalho());
}

// A single contest prints as its number, for example "2500"; a teimosinha prints as "first-last",
// the last taken from ultimoConcurso().
std::string faixaConcursos(const Aposta& a) {
    return a.concursos > 1 ? std::to_string(a.primeiroConcurso) + "-" + std::to_string(a.ultimoConcurso())
                           : std::to_string(a.primeiroConcurso);
}

// Prints nothing when the check summary has no text.
void imprimeConferencia(const ResumoConferencia& r) {
    const QString t = textoConferencia(r);
    if (!t.isEmpty()) std::cout << t.toStdString() << '\n';
}

// Reports ledger failures met after opening (a busy file) as file errors, status 1.
template <typename F> int comLivro(F f) {
    try {
        // Returns the callback's status unchanged; only ErroLivro is translated, and other
        // exceptions pass through.
        return f();
    } catch (const ErroLivro& e) {
        throw ErroArquivo{e.what()};
    }
}

// Builds an Aposta from options and the closure file, validating everything before the ledger is
// opened. Registers it, prints the summary, then checks at once any result already stored in the
// work folder.
int registrar(const std::vector<std::string>& args) {
    std::vector<std::string> arquivos;
    const Opcoes op(args, {"--jogo", "--concurso", "--teimosinha", "--cotas", "--custo", "--nota"}, {},
                    &arquivos);
    // Exactly one positional argument, the closure file, is accepted.
    if (arquivos.size() != 1) throw ErroUso{"Informe um arquivo de fechamento."};
    op.exige({"--jogo", "--concurso"});
    const TModalidade& jogo = leJogo(op, "");
    if (!aceitaApostas(jogo))
        throw ErroUso{"O jogo " + std::string(jogo.codigomodalidade) +
                      " não tem resultados para conferir apostas."};
    Aposta a;
    a.jogo = std::string(jogo.codigomodalidade);
    a.primeiroConcurso = static_cast<int>(op.inteiro("--concurso", 1, 999999));
    // Without --teimosinha the bet covers one contest; the upper bound depends on the game.
    a.concursos = static_cast<int>(op.inteiro("--teimosinha", 1, teimosinhaMaxima(jogo), 1));
    if (op.tem("--cotas")) {
        const std::string& c = op.valor("--cotas");
        // With "2/10", the total 10 is parsed first because it bounds the own shares: "MINHAS"
        // must be from 1 to 10. Anything without '/' is a usage error.
        const auto barra = c.find('/');
        if (barra == std::string::npos) throw ErroUso{"--cotas: use MINHAS/TOTAL, por exemplo 2/10."};
        a.cotasTotal = static_cast<int>(inteiro("--cotas", c.substr(barra + 1), 1, 999));
        a.cotasMinhas = static_cast<int>(inteiro("--cotas", c.substr(0, barra), 1, a.cotasTotal));
    }
    if (op.tem("--nota")) a.nota = op.valor("--nota");
    if (op.tem("--custo")) {
        const auto v = leValor(op.valor("--custo"));
        // An unparsable value (empty optional) or a negative one is rejected.
        if (!v || *v < 0) throw ErroUso{"--custo: valor inválido \"" + op.valor("--custo") + "\"."};
        a.custo = *v;
    }

    const LeituraAposta lidas = leBilhetesAposta(jogo, linhasDe(arquivos[0]));
    // One invalid line aborts the whole registration, before anything is written to the ledger.
    if (lidas.invalidas > 0)
        throw ErroArquivo{"O fechamento " + arquivos[0] + " tem " + std::to_string(lidas.invalidas) +
                          " linha(s) inválida(s) para o jogo " + a.jogo + "; a aposta não foi registrada."};
    a.bilhetes = lidas.bilhetes;
    // The cost is computed only when --custo is absent, from the tickets, the trevo count, the
    // game's default price and the contest count.
    if (!op.tem("--custo"))
        a.custo = custoAposta(jogo, a.bilhetes, lidas.trevos.size(), precoPadrao(jogo.nome), a.concursos);
    // The registration date uses Qt's ISO date format, year-month-day.
    a.registrada = QDate::currentDate().toString(Qt::ISODate).toStdString();
    // validaAposta returns an empty string when the bet is acceptable; any message becomes a usage
    // error.
    if (const std::string erro = validaAposta(a); !erro.empty()) throw ErroUso{erro};

    Aplicacao app;
    auto livro = abreLivro();
    return comLivro([&] {
        const auto id = livro->registra(a);
        std::cout << "Aposta " << id << " registrada: " << a.jogo << ", concurso(s) " << faixaConcursos(a)
                  << ", " << a.bilhetes.size() << " bilhete(s), " << textoReais(a.custo) << ".\n";
        // A contest already drawn is checked at once.
        imprimeConferencia(livro->confere(concursos(), a.jogo));
        return 0;
    });
}

// Prints one tab-separated row per bet. Empty prize and hit texts print as "-", so each row keeps
// the same column count.
int listar(const std::vector<std::string>& args) {
    const Opcoes op(args, {"--jogo"}, {"--pendentes"});
    FiltroApostas filtro;
    if (op.tem("--jogo")) filtro.jogo = std::string(leJogo(op, "").codigomodalidade);
    filtro.pendentes = op.tem("--pendentes");
    Aplicacao app;
    auto livro = abreLivro();
    return comLivro([&] {
        const auto apostas = livro->apostas(filtro);
        // The empty notice goes to standard error; standard output then stays empty.
        if (apostas.empty()) std::cerr << "Nenhuma aposta.\n";
        for (const auto& [a, conferencias] : apostas) {
            const SituacaoAposta s = situacaoDe(a, conferencias);
            std::string status = s.status;
            // Multi-contest bets show progress, for example "(2 de 5)" when 2 of 5 contests have
            // been checked.
            if (a.concursos > 1)
                status += " (" + std::to_string(s.conferidos) + " de " + std::to_string(a.concursos) + ")";
            std::cout << a.id << '\t' << a.jogo << '\t' << faixaConcursos(a) << '\t' << a.cotasMinhas << '/'
                      << a.cotasTotal << '\t' << a.bilhetes.size() << " bilhete(s)\t" << textoReais(a.custo)
                      << '\t' << status << '\t' << (s.textoPremio.empty() ? "-" : s.textoPremio) << '\t'
                      << (s.acertos.empty() ? "-" : s.acertos) << '\t' << a.nota << '\n';
        }
        return 0;
    });
}

int conferir(const std::vector<std::string>& args) {
    const Opcoes op(args, {"--jogo"});
    std::string jogo;
    // Without --jogo, jogo stays empty and is passed as is both to confere and to the pending
    // filter below.
    if (op.tem("--jogo")) jogo = std::string(leJogo(op, "").codigomodalidade);
    Aplicacao app;
    auto livro = abreLivro();
    return comLivro([&] {
        const ResumoConferencia r = livro->confere(concursos(), jogo);
        const QString t = textoConferencia(r);
        // An empty summary text is replaced by a fixed message, so the command always prints one
        // line here.
        std::cout << (t.isEmpty() ? std::string("Nenhum resultado novo para as apostas pendentes.")
                                  : t.toStdString())
                  << '\n';
        // The pending count is taken after confere has run in this same call.
        std::cout << livro->apostas({jogo, true}).size() << " aposta(s) aguardando resultado ou prêmio.\n";
        return 0;
    });
}

int resumo(const std::vector<std::string>& args) {
    const Opcoes op(args, {"--jogo", "--ano", "--csv"});
    FiltroApostas filtro;
    if (op.tem("--jogo")) filtro.jogo = std::string(leJogo(op, "").codigomodalidade);
    // Without --ano, 0 is passed, a value outside the accepted 1900–9999 range.
    const int ano = static_cast<int>(op.inteiro("--ano", 1900, 9999, 0));
    Aplicacao app;
    auto livro = abreLivro();
    return comLivro([&] {
        const auto linhas = resumoApostas(livro->apostas(filtro), ano);
        LinhaResumo total;
        for (const auto& l : linhas) {
            char mes[16];
            // The buffer holds the "MM/YYYY" text plus its terminator with room to spare; snprintf
            // truncates rather than overruns.
            std::snprintf(mes, sizeof mes, "%02d/%04d", l.mes, l.ano);
            std::cout << l.jogo << '\t' << mes << '\t' << l.apostas << " aposta(s)\tgasto "
                      << textoReais(l.gasto) << "\tganho " << textoReais(l.ganho) << "\tsaldo "
                      << textoReais(l.saldo()) << (l.aConfirmar ? "\t+ prêmio a confirmar" : "") << '\n';
            // Only counts and amounts are summed; the "to confirm" flag of a row is not carried
            // into the total line, whose balance comes from LinhaResumo::saldo.
            total.apostas += l.apostas;
            total.gasto += l.gasto;
            total.ganho += l.ganho;
        }
        std::cout << "Total\t" << total.apostas << " aposta(s)\tgasto " << textoReais(total.gasto)
                  << "\tganho " << textoReais(total.ganho) << "\tsaldo " << textoReais(total.saldo()) << '\n';
        // The CSV is written after the table has been printed, so a write failure still leaves the
        // table on standard output before the file error.
        if (op.tem("--csv")) {
            const std::string csv = csvResumo(linhas);
            QString erro;
            if (!gravaArquivo(QString::fromStdString(op.valor("--csv")), QByteArray::fromStdString(csv),
                              &erro))
                throw ErroArquivo{"Erro ao gravar " + op.valor("--csv") + ": " + erro.toStdString()};
        }
        return 0;
    });
}

int remover(const std::vector<std::string>& args) {
    std::vector<std::string> ids;
    const Opcoes op(args, {}, {}, &ids);
    if (ids.size() != 1) throw ErroUso{"Informe o número da aposta a remover."};
    // The id must be a positive 64-bit integer; anything else is a usage error before the ledger
    // is opened.
    const auto id = inteiro("ID", ids[0], 1, INT64_MAX);
    Aplicacao app;
    auto livro = abreLivro();
    return comLivro([&] {
        // An id absent from the ledger is reported as a file error.
        if (!livro->remove(id)) throw ErroArquivo{"Não há aposta " + std::to_string(id) + " no livro."};
        std::cout << "Aposta " << id << " removida.\n";
        return 0;
    });
}

} // namespace

int comandoApostas(const std::vector<std::string>& args) {
    // The first argument names the subcommand, and the rest of the arguments are passed to it
    // without that word.
    if (args.empty()) throw ErroUso{"Use apostas registrar, listar, conferir, resumo ou remover."};
    const std::vector<std::string> resto(args.begin() + 1, args.end());
    if (args[0] == "registrar") return registrar(resto);
    if (args[0] == "listar") return listar(resto);
    if (args[0] == "conferir") return conferir(resto);
    if (args[0] == "resumo") return resumo(resto);
    if (args[0] == "remover") return remover(resto);
    throw ErroUso{"Subcomando desconhecido: \"apostas " + args[0] + "\"."};
}

} // namespace kembra::cli
