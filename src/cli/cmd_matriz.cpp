/*
 * Implements the matriz subcommands over stored covering matrices. compactar loads the smaller of
 * the player's matrix and the installed one. Unless --completa is given, it first checks that
 * verifying the result fits a time budget. It then runs the compactor under a Prazo deadline and
 * hands the result to a writer for the player's folder. cobertura builds a matrix from normalized
 * parameters and offers it for storage, with the stored size passed along. verificar checks one
 * file's coverage. All three use paradoGlobal() as the stop flag and install the stop handler
 * before the long work.
 */
#include "argumentos.h"
#include "comandos.h"
#include "dadosinstalados.h"

#include "core/aleatorio.h"
#include "core/cobertura.h"
#include "core/compactador.h"
#include "core/validacao.h"
#include "platform/gravacaomatriz.h"
#include "platform/bibliotecamatrizes.h"
#include "platform/matrizes.h"
#include "platform/texto.h"

#include <QDir>

#include <chrono>
#include <condition_variable>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

namespace kembra::cli {

namespace {

// Raises the stop flag after the given seconds, unless the run ends first.
class Prazo {
public:
    // A negative count starts no thread, so time never raises the flag. A count of zero raises it
    // at once, because the wait ends immediately with fim_ still false.
    Prazo(std::atomic<bool>& parado, std::int64_t segundos) {
        if (segundos < 0) return;
        t_ = std::thread([this, &parado, segundos] {
            std::unique_lock<std::mutex> l(trava_);
            // wait_for returns the predicate's value. False means the time ran out with fim_
            // unset, and only then is the shared flag raised. A notify from the destructor wakes
            // the thread early with true.
            if (!aviso_.wait_for(l, std::chrono::seconds(segundos), [this] { return fim_; })) parado = true;
        });
    }
    // fim_ is set under the lock before notifying, so the wakeup cannot be lost if the thread has
    // not started waiting yet. The join keeps the lambda, which captures this, from outliving the
    // object.
    ~Prazo() {
        {
            const std::lock_guard<std::mutex> l(trava_);
            fim_ = true;
        }
        aviso_.notify_all();
        if (t_.joinable()) t_.join();
    }

private:
    std::thread t_;
    std::mutex trava_;
    std::condition_variable aviso_;
    // Guarded by trava_ and read only inside the waiting thread's predicate.
    bool fim_ = false;
};

// Each bound depends on the value read before it, so the order of reads matters. For example, --v
// 10 allows k in 1..10. With k 6, t may be 1..6, and with t 3, m may be 3..10. --premios defaults
// to 1.
ParametrosMatriz leParametros(const Opcoes& op, int vMaximo) {
    op.exige({"--v", "--k", "--t", "--m"});
    ParametrosMatriz p;
    p.v = static_cast<int>(op.inteiro("--v", 2, vMaximo));
    p.k = static_cast<int>(op.inteiro("--k", 1, p.v));
    p.t = static_cast<int>(op.inteiro("--t", 1, p.k));
    p.m = static_cast<int>(op.inteiro("--m", p.t, p.v));
    p.lambda = static_cast<int>(op.inteiro("--premios", 1, 999, 1));
    return p;
}

// With --semente the generator is seeded, so runs repeat. Otherwise a default-constructed
// generator is used.
AleatorioPadrao aleatorioDe(const Opcoes& op) {
    return op.tem("--semente")
               ? AleatorioPadrao(static_cast<std::uint64_t>(op.inteiro("--semente", 0, INT64_MAX)))
               : AleatorioPadrao();
}

QString pastaDe(const Opcoes& op) {
    return QString::fromStdString(op.tem("--pasta") ? op.valor("--pasta") : pastaMatrizesPadrao());
}

void imprimeFim(std::size_t bilhetes, bool gravada, const std::string& nome) {
    std::cout << "Bilhetes: " << bilhetes << '\n'
              << "Gravada: " << (gravada ? "sim" : "não") << '\n'
              << "Arquivo: " << nome << '\n';
}

int compactar(const std::vector<std::string>& args) {
    const Opcoes op(args,
                    {"--v", "--k", "--t", "--m", "--premios", "--pasta", "--segundos", "--semente", "--tempo-maximo"},
                    {"--sem-matriz", "--nao-gravar", "--intensiva", "--completa"});
    const ParametrosMatriz p = leParametros(op, 60);
    // The compactor's run time in seconds, 10 by default. A value of 0 makes Prazo stop the run at
    // once.
    const std::int64_t segundos = op.inteiro("--segundos", 0, 100000000, 10);
    AleatorioPadrao rng = aleatorioDe(op);
    const QString pasta = pastaDe(op);
    const std::string nome = nomeArquivoMatriz(p);

    EntradaCompactador e;
    e.p = p;
    e.usarMatriz = !op.tem("--sem-matriz");
    e.gravarSeMenor = !op.tem("--nao-gravar");
    e.intensiva = op.tem("--intensiva");
    // Starts from the smaller of the player's matrix and the installed one; the result goes to the player's.
    const InfoMatriz info = leInfoMatrizBiblioteca(pasta, pastaBibliotecaMatrizes(pastaDadosCli()), nome);
    // Any state but Ausente counts as an existing file, so the header warning below can still
    // apply to it.
    e.arquivoExiste = info.estado != InfoMatriz::Estado::Ausente;
    const LeituraMatriz guardada = leMatrizGuardada(info, p);
    e.tamanhoArquivo = guardada.bilhetes.size();
    if (const std::string aviso = avisoCabecalho(guardada); !aviso.empty()) std::cerr << "Aviso: " << aviso << '\n';
    // The file's lines are loaded only when the matrix is to be used. A read failure ends the
    // command with status 1 before any work.
    if (e.usarMatriz && e.arquivoExiste) {
        QStringList linhas;
        if (!leArquivoTexto(QString::fromStdString(info.arquivo), linhas)) {
            std::cerr << "Erro ao abrir o arquivo " << info.arquivo << ". Verifique as permissões.\n";
            return 1;
        }
        for (const auto& l : linhas)
            e.linhasArquivo.push_back(l.toStdString());
    }

    std::atomic<bool>& parado = paradoGlobal();
    instalaParar();
    // Without --completa a plan comes first. If checking the result would exceed the
    // --tempo-maximo budget (kOrcamentoVerificacao by default), the run is refused with status 2.
    // A stop during planning returns kStatusInterrompido.
    if (!op.tem("--completa")) {
        const double orcamento = static_cast<double>(
            op.inteiro("--tempo-maximo", 0, INT64_MAX, static_cast<std::int64_t>(kOrcamentoVerificacao)));
        const PlanoVerificacao plano = planejaCompactacao(e, orcamento, parado);
        if (parado) return kStatusInterrompido;
        if (!plano.cabe) {
            std::cerr << recusaVerificacaoLonga(plano) << '\n';
            return 2;
        }
    }
    ProgressoCompactador progresso;
    ResultadoCompactador r;
    {
        const Prazo prazo(parado, segundos);
        r = compacta(e, rng, parado, progresso);
    }
    if (r.linhasIgnoradas > 0)
        std::cerr << "Aviso: " << r.linhasIgnoradas << " linha(s) da matriz ignorada(s).\n";
    if (r.intensivaIndisponivel)
        std::cerr << kMensagemSemBuscaIntensiva << '\n';
    std::cout << "Máximo total: " << progresso.maximoTotal << '\n'
              << "Máximo gerado: " << progresso.maximoGerado << '\n';
    if (!r.completou) std::cout << "Completação interrompida: a matriz não tem a garantia.\n";
    std::cout << "Tempo até o menor: " << std::fixed << std::setprecision(1) << r.segundosAteMelhor << " s\n";
    if (r.gravar) std::cerr << "Conferindo a garantia antes de gravar; Ctrl+C interrompe.\n";
    std::string falha;
    const FimCompactador f =
        gravaCompactacao(r, p, gravadorDeMatriz(pasta, nome, !r.incompletaGravar, &falha), &parado);
    std::cout << f.resultado << '\n';
    if (!falha.empty()) std::cerr << falha << '\n';
    imprimeFim(r.lista.size(), f.gravado, nome);
    // The exit status depends only on whether the outcome text equals the compactor's error
    // message.
    return f.resultado == kMensagemErroCompactador ? 1 : 0;
}

int cobertura(const std::vector<std::string>& args) {
    const Opcoes op(args, {"--v", "--k", "--t", "--m", "--pasta", "--semente"});
    op.exige({"--v", "--k", "--t", "--m"});
    ParametrosMatriz lidos;
    lidos.v = static_cast<int>(op.inteiro("--v", 3, 31));
    lidos.k = static_cast<int>(op.inteiro("--k", 2, 30));
    lidos.t = static_cast<int>(op.inteiro("--t", 1, 30));
    lidos.m = static_cast<int>(op.inteiro("--m", 2, 30));
    // normalizaCobertura may adjust the values read. Any change is reported on stderr, and the
    // adjusted values are used for the file name and the work.
    const ParametrosMatriz p = normalizaCobertura(lidos);
    if (p != lidos)
        std::cerr << "Parâmetros ajustados: v " << p.v << ", k " << p.k << ", t " << p.t << ", m " << p.m
                  << ".\n";
    AleatorioPadrao rng = aleatorioDe(op);
    const QString pasta = pastaDe(op);
    const std::string nome = nomeArquivoMatriz(p);
    const LeituraMatriz guardada = leMatrizGuardada(leInfoMatriz(pasta, nome), p);
    if (const std::string aviso = avisoCabecalho(guardada); !aviso.empty()) std::cerr << "Aviso: " << aviso << '\n';
    // The ticket count of the stored matrix is printed as the smallest known, and it goes with the
    // result to the writer.
    const std::uint64_t menor = guardada.bilhetes.size();

    std::atomic<bool>& parado = paradoGlobal();
    instalaParar();
    const ResultadoCobertura r = geraCobertura(p, rng, parado);
    std::cout << "Tamanho máximo: " << r.tamanhoMaximo << '\n' << "Menor matriz: " << menor << '\n';
    std::string falha;
    const GravacaoCobertura g = gravaCobertura(r, p, menor, gravadorDeMatriz(pasta, nome, true, &falha), &parado);
    if (!g.mensagem.empty()) std::cerr << g.mensagem << '\n';
    if (!falha.empty()) std::cerr << falha << '\n';
    imprimeFim(r.bilhetes.size(), g.gravada, nome);
    // Success needs both an empty message from the writer and a run that was not stopped.
    return g.mensagem.empty() && !r.parado ? 0 : 1;
}

int verificar(const std::vector<std::string>& args) {
    std::vector<std::string> arquivos;
    const Opcoes op(args, {"--v", "--k", "--t", "--m", "--premios"}, {}, &arquivos);
    if (arquivos.size() != 1) throw ErroUso{"Informe um único arquivo de matriz."};
    // Here v may go up to 100, against 60 for compactar. The file must be the only positional
    // argument.
    const ParametrosMatriz p = leParametros(op, 100);
    const LeituraMatriz l = leLinhasMatriz(linhasDe(arquivos.front()), p.v, p.k);
    if (l.ignoradas > 0) std::cerr << "Aviso: " << l.ignoradas << " linha(s) ignorada(s).\n";
    // The header warning is kept and printed after the coverage result. Any warning makes the exit
    // status 1, even for a fully covered matrix.
    const std::string aviso = avisoCabecalho(l);
    std::atomic<bool>& parado = paradoGlobal();
    instalaParar();
    const ConferenciaCobertura c = confereCobertura(l.bilhetes, p, &parado);
    std::cout << "Conjuntos: " << c.conjuntos << '\n' << "Sem garantia: " << c.curtos << '\n';
    if (!c.exemplo.empty()) std::cout << "Exemplo: " << c.exemplo << '\n';
    std::cout << (c.completa ? "Matriz 100% coberta." : "Matriz sem a garantia.") << '\n';
    // The library shows the header's count and the compactor once decided by it: a wrong one is a fault.
    if (!aviso.empty()) std::cout << aviso << '\n';
    imprimeFim(l.bilhetes.size(), false, arquivos.front());
    return c.completa && aviso.empty() ? 0 : 1;
}

} // namespace

// Compacts, generates and checks matrix files in positional form.
int comandoMatriz(const std::vector<std::string>& args) {
    // The first argument picks the subcommand and the rest are passed on. An unknown name is a
    // usage error.
    if (args.empty()) throw ErroUso{"Informe compactar, cobertura ou verificar."};
    const std::vector<std::string> resto(args.begin() + 1, args.end());
    if (args[0] == "compactar") return compactar(resto);
    if (args[0] == "cobertura") return cobertura(resto);
    if (args[0] == "verificar") return verificar(resto);
    throw ErroUso{"Subcomando desconhecido: \"" + args[0] + "\"."};
}

} // namespace kembra::cli
