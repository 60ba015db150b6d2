#include "argumentos.h"
#include "comandos.h"
#include "dadosinstalados.h"

#include "core/matriz.h"
#include "platform/bibliotecamatrizes.h"

#include <QDir>

#include <iostream>

namespace kembra::cli {

// The stored matrices that fit a game, as the window lists them: the player's folder and the installed library.
int comandoMatrizes(const std::vector<std::string>& args) {
    const Opcoes op(args, {"--jogo", "--fixo", "--pasta", "--universo"});
    const TModalidade& jogo = leJogo(op, {});
    const int universo = universoDe(jogo, static_cast<int>(op.inteiro("--universo", 2, 100, 100)));
    const int fixo = static_cast<int>(op.inteiro("--fixo", 0, 98, 0));
    const QString pasta = QString::fromStdString(op.tem("--pasta") ? op.valor("--pasta") : pastaMatrizesPadrao());
    const std::vector<std::string> arquivos = nomesMatrizes(pasta, pastaBibliotecaMatrizes(pastaDadosCli()));
    const ListaMatrizes l = cargamatrizes(arquivos, jogo, universo, fixo);
    for (const auto& e : l.entradas) std::cout << e << '\n';
    std::cout << "Total de matrizes: " << l.total << '\n';
    // Badly named files were passed over; the list of the others stands.
    if (!l.erro.empty()) std::cerr << l.erro << '\n';
    return 0;
}

} // namespace kembra::cli
