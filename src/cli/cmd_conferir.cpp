// kembra-cli conferir: a closure against a typed result, a results file or simulated draws.
#include "argumentos.h"
#include "comandos.h"
#include "leituraconferencia.h"
#include "trevosopcao.h"

#include "core/conferencia.h"
#include "core/custo.h"
#include "core/resultados.h"
#include "core/resultadoscsv.h"
#include "core/trevos.h"
#include "platform/resultados.h"

#include <QDir>

#include <iostream>
#include <thread>

namespace kembra::cli {

// Reads a closure file into ticket lines. Any line containing "//" is dropped, trevo lines go to
// trevos (or are dropped when it is null), and ticket lines are rewritten in textoDe form. Lines
// with no ticket are kept unchanged.
std::vector<std::string> semComentarios(const std::string& arquivo, std::vector<std::string>* trevos) {
    std::vector<std::string> r;
    for (auto& l : linhasDe(arquivo)) {
        if (l.find("//") != std::string::npos) continue;
        // The trevo lines a +Milionária closure file carries are no tickets.
        if (std::string t = trevoDoArquivo(l); !t.empty()) {
            if (trevos) trevos->push_back(std::move(t));
            continue;
        }
        // Tickets as "Abrir fechamento" leaves them, whether `gerar` wrote them with a leading blank or not;
        // a line that holds no ticket stays as it is, for the report to count it.
        if (const auto numeros = numerosDaLinha(l)) l = textoDe(*numeros);
        r.push_back(std::move(l));
    }
    return r;
}

// Reads results either as plain lines or as a spreadsheet export. A UTF-8 byte-order mark is
// stripped from each line first; otherwise the "Concurso;" prefix test would miss the header line.
// Any line starting "Concurso;" turns the whole file into a CSV import. Each imported contest
// becomes a result line with a leading blank, and import errors become usage errors.
std::vector<std::string> leResultadosDe(const std::string& arquivo, const TModalidade& jogo) {
    auto linhas = linhasDe(arquivo);
    for (auto& l : linhas)
        if (l.rfind("\xEF\xBB\xBF", 0) == 0) l.erase(0, 3);
    const bool planilha = std::any_of(linhas.begin(), linhas.end(),
                                      [](const std::string& l) { return l.rfind("Concurso;", 0) == 0; });
    if (!planilha) return linhas;
    const std::string_view codigo = codigoconcurso(jogo, false, false);
    std::vector<std::string> r;
    try {
        for (const auto& c : importaHistoricoCsv(linhas, jogo).concursos)
            r.push_back(" " + linhaResultado(codigo, c));
    } catch (const ErroImportacao& e) {
        throw ErroUso{e.what()};
    }
    return r;
}

namespace {

// Normalizes and sorts the numbers, then takes two characters every three starting after the
// leading blank. For example, " 05 12" yields "05" and "12".
std::vector<std::string> dezenasDe(const std::string& texto) {
    std::vector<std::string> r;
    const std::string t = ordenabilhete(" " + normalizaDezenas(texto));
    for (std::size_t p = 1; p + 2 <= t.size(); p += 3)
        r.push_back(t.substr(p, 2));
    return r;
}

// Joins with single blanks; an empty vector gives an empty string.
std::string junta(const std::vector<std::string>& v) {
    std::string r;
    for (const auto& s : v)
        r += (r.empty() ? "" : " ") + s;
    return r;
}

} // namespace

int comandoConferir(const std::vector<std::string>& args) {
    std::vector<std::string> posicionais;
    const Opcoes op(args,
                    {"--jogo", "--resultado", "--trevos", "--resultados", "--simular", "--variaveis",
                     "--fixos", "--semente", "--detalhar", "--concurso", "--garantia", "--premios",
                     "--threads", "--numeros", "--numeros-fixos", "--lista-trevos", "--sorteados",
                     "--universo"},
                    {"--todos", "--segundo"}, &posicionais);
    if (posicionais.size() != 1) throw ErroUso{"Informe um arquivo de fechamento."};
    // The flags add as integers, so any count other than exactly one source is rejected.
    const int fontes = op.tem("--resultado") + op.tem("--resultados") + op.tem("--simular");
    if (fontes != 1) throw ErroUso{"Use uma entre --resultado, --resultados e --simular."};
    const TModalidade& jogo = leJogo(op, "");
    const bool mm = jogo.codigomodalidade == "MM";

    PedidoConferencia p;
    std::vector<std::string> trevosDoFechamento;
    p.fechamento = semComentarios(posicionais[0], &trevosDoFechamento);
    // The default draw size is the game's own when positive, else the condition of its start
    // criterion, else 6.
    const int padraoSorteados =
        sorteadosDe(jogo) > 0 ? sorteadosDe(jogo) : (jogo.inicio ? jogo.inicio->condicao : 6);
    p.sorteados = static_cast<int>(op.inteiro("--sorteados", 1, 99, padraoSorteados));
    p.universo = universoDe(jogo, static_cast<int>(op.inteiro("--universo", 2, 100, 100)));
    const int padraoGarantia = jogo.inicio ? jogo.inicio->garantia : p.sorteados;
    p.garantia = static_cast<int>(op.inteiro("--garantia", 0, 100, padraoGarantia));
    p.premios = static_cast<int>(op.inteiro("--premios", 1, 999, 1));
    // hardware_concurrency may return 0, so the default thread count is at least 1.
    const int threads = static_cast<int>(
        op.inteiro("--threads", 1, 256, std::max<unsigned>(1, std::thread::hardware_concurrency())));
    std::string arquivoTrevos = posicionais[0];
    std::vector<std::string> trevosComoDigitados = trevosDoFechamento;
    // With a separate trevo list, its "MM" lines are used both as trevos and as the typed text. If
    // it has none, p.trevos keeps the ticket-form lines, and the typed text is every nonblank line
    // without "//".
    if (op.tem("--lista-trevos")) {
        // A closure file's "MM" lines, or else one trevo line per line, checked as the player wrote them.
        arquivoTrevos = op.valor("--lista-trevos");
        std::vector<std::string> mmDaLista;
        p.trevos = semComentarios(arquivoTrevos, &mmDaLista);
        trevosComoDigitados = mmDaLista;
        if (mmDaLista.empty())
            for (const auto& l : linhasDe(arquivoTrevos))
                if (l.find("//") == std::string::npos && !apara(l).empty()) trevosComoDigitados.push_back(l);
        if (!mmDaLista.empty()) p.trevos = std::move(mmDaLista);
        // Blank lines would count as tickets with no trevos, so they are removed.
        std::erase_if(p.trevos, [](const std::string& l) { return apara(l).empty(); });
    } else if (mm) {
        p.trevos = std::move(trevosDoFechamento);
    }
    // Trevos the game cannot draw would be checked and priced as if played.
    if (const std::string m = motivoArquivoTrevos(trevosComoDigitados, arquivoTrevos, maiorTrevo(jogo.nome));
        !m.empty())
        throw ErroUso{m};
    if (op.tem("--detalhar")) {
        // "--detalhar \">= 4\"" splits into the comparison ">=" and the threshold 4, which must be
        // from 0 to 99.
        const auto partes = divide(apara(op.valor("--detalhar")), " ");
        if (partes.size() != 2) throw ErroUso{"--detalhar espera \"OP H\", por exemplo \">= 4\"."};
        p.detalhar = true;
        p.comparacao = leComparacao(partes[0]);
        p.limiar = static_cast<int>(inteiro("--detalhar", std::string(partes[1]), 0, 99));
    }

    if (op.tem("--resultado")) {
        p.modo = ModoConferencia::Digitado;
        p.dezenasDigitadas = op.valor("--resultado");
        p.trevosDigitados = op.tem("--trevos") ? op.valor("--trevos") : "";
    } else if (op.tem("--resultados")) {
        p.modo = ModoConferencia::Carregados;
        p.carregados = leResultadosDe(op.valor("--resultados"), jogo);
    } else {
        p.quantidade = static_cast<int>(op.inteiro("--simular", 1, 99999));
        if (op.tem("--todos")) {
            if (op.tem("--variaveis") || op.tem("--fixos"))
                throw ErroUso{"--todos não usa --variaveis nem --fixos."};
            p.modo = ModoConferencia::SimularTodos;
        } else {
            // The chosen numbers: --numeros, or every number of the closure; the criterion is what they hold.
            p.modo = ModoConferencia::SimularVariaveis;
            std::vector<std::string> variaveis, fixos;
            if (op.tem("--numeros")) {
                variaveis = dezenasDe(op.valor("--numeros"));
            } else {
                // The union of all closure lines; for example, lines "01 02" and "02 03" give the
                // variables 01, 02 and 03.
                Mascara todos;
                for (const auto& l : p.fechamento)
                    todos |= mascaraDe(l);
                variaveis = dezenasDe(textoDe(todos));
            }
            if (op.tem("--numeros-fixos")) fixos = dezenasDe(op.valor("--numeros-fixos"));
            // The bet size is the variable numbers plus the fixed ones.
            p.apostar = static_cast<int>(variaveis.size() + fixos.size());
            p.fixo = static_cast<int>(fixos.size());
            p.campoVariaveis = junta(variaveis);
            p.campoFixos = junta(fixos);
            // By default, as many variable numbers are drawn as the game draws in total.
            p.aleatorios = static_cast<int>(op.inteiro("--variaveis", 0, 99, p.sorteados));
            p.fixosSorteados = static_cast<int>(op.inteiro("--fixos", 0, 99, 0));
        }
    }

    if (op.tem("--concurso")) {
        const std::string_view codigo = codigoconcurso(jogo, op.tem("--segundo"), false);
        const QString numero = QString::number(op.inteiro("--concurso", 1, 999999));
        const ArmazemConcursos armazem(pastaTrabalho());
        // An empty contest code means nothing can be read, and the command ends with the not-found
        // message and status 1.
        p.concurso = codigo.empty() ? std::nullopt : armazem.le(codigo, numero);
        if (!p.concurso) {
            std::cerr << "Concurso não encontrado: "
                      << QDir::toNativeSeparators(armazem.caminho(codigo, numero)).toStdString() << '\n';
            return 1;
        }
        p.segundoSorteio = op.tem("--segundo");
    }

    // The typed strings are copied first because p is moved into montaConferencia on the next
    // line.
    const std::string dezenasDigitadas = p.dezenasDigitadas, trevosDigitados = p.trevosDigitados;
    MontagemConferencia montagem = montaConferencia(std::move(p), jogo);
    if (!montagem.erro.empty()) {
        std::cerr << montagem.erro << '\n';
        return 1;
    }
    EntradaConferencia& e = montagem.entrada;
    e.threads = threads;
    if (e.modo == ModoConferencia::Digitado) {
        // A result the game cannot draw (too few numbers, beyond the pool, repeated) checks nothing.
        const std::string sorteio = leiaBilhete(dezenasDigitadas).value_or("") + " " +
                                    (mm ? leiaBilhete(trevosDigitados).value_or("") : std::string());
        if (const std::string m = motivoLinhaResultado(codigoResultados(jogo, false), sorteio); !m.empty())
            throw ErroUso{"--resultado: " + m + "."};
    }
    if (montagem.sorteio) {
        std::unique_ptr<Aleatorio> rng;
        // A seed makes the simulated draws repeatable; without one, the generator is
        // default-constructed.
        if (op.tem("--semente"))
            rng = std::make_unique<AleatorioPadrao>(
                static_cast<std::uint64_t>(op.inteiro("--semente", 0, INT64_MAX)));
        else
            rng = std::make_unique<AleatorioPadrao>();
        instalaParar();
        e.resultados = sorteiaResultados(*montagem.sorteio, *rng, &paradoGlobal());
    }

    // Counts nonblank ticket lines, and takes the marked count from the first of them, for the
    // closure's cost.
    std::size_t linhas = 0;
    int marcado = 0;
    for (const auto& l : e.fechamento) {
        if (apara(l).empty()) continue;
        if (linhas++ == 0) marcado = mascaraDe(l).conta();
    }
    DadosCusto custo{jogo.nome, linhas, marcado, precoPadrao(jogo.nome), e.trevos.size()};
    // Trevos per ticket come from the first trevo line.
    if (!e.trevos.empty()) custo.trevosPorBilhete = trevosNaLinha(e.trevos.front());
    e.custoFechamento = calculavalor(custo);

    // The stop handler is installed again before counting, which may run long on many results.
    instalaParar();
    try {
        const Contagem c = contaConferencia(e, &paradoGlobal());
        // nadaConferido returns a message when nothing was checked; it goes to standard error with
        // status 1 instead of an empty report.
        if (const auto nada = nadaConferido(c)) {
            std::cerr << *nada << '\n';
            return 1;
        }
        for (const auto& l : relatorioConferencia(e, c))
            std::cout << l << '\n';
    } catch (const ErroArquitetura32&) {
        std::cerr << kErroConferencia << '\n';
        return 1;
    }
    return 0;
}

} // namespace kembra::cli
