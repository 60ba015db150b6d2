#!/usr/bin/env bash
# kembra-cli conferir: typed, loaded and simulated results, the contest's prizes, the real history.
set -u
CLI="$1"
DADOS="$(cd "$(dirname "$0")/../data" && pwd)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"
cd "$tmp" || exit 1

printf '// Fechamento\r\n 01 02 03 04 05 06\r\n 04 05 30 33 41 52\r\n 10 20 30 40 50 60\r\n' >ms.txt

# The real history gives the same report on one and two threads.
"$CLI" conferir ms.txt --jogo MS --resultados "$DADOS/historicos/megasena.csv" --garantia 4 --threads 1 >um.txt ||
  falha "histórico: status"
"$CLI" conferir ms.txt --jogo MS --resultados "$DADOS/historicos/megasena.csv" --garantia 4 --threads 2 >dois.txt
cmp -s um.txt dois.txt || falha "histórico: 1 e 2 threads diferem"
grep -qx 'Quantidade de combinações para conferência: 2.954' um.txt || falha "histórico: contagem"
grep -qx '1 acerto(s) de 6 ponto(s)' um.txt || falha "histórico: o concurso 1 acertado"

# A typed result valued with a stored contest; 5 hits at the second tier.
mkdir Concursos
printf '2913\r\n11/09/2025\r\n\r\n04 05 30 33 41 60\r\n0\r\n0\r\n22\r\n62315.01\r\n1539\r\n1468.33\r\n' >Concursos/MS_2913.txt
for _ in 1 2 3 4 5 6 7 8; do printf '0\r\n' >>Concursos/MS_2913.txt; done
"$CLI" conferir ms.txt --jogo MS --resultado "4 5 30 33 41 60" --concurso 2913 --detalhar ">= 5" >o.txt ||
  falha "digitado: status"
grep -qx '1 acerto(s) de 5 ponto(s) = R\$ 62.315,01' o.txt || falha "digitado: valor da quina"
grep -qx 'Lucro provável de: R\$ 62.300,01' o.txt || falha "digitado: lucro"
grep -qx '2º bilhete ->  04 05 30 33 41 52' o.txt || falha "digitado: detalhe"
grep -q '^1º bilhete' o.txt && falha "digitado: detalhe lista 2 acertos"
"$CLI" conferir ms.txt --jogo MS --resultado "4 5 30 33 41 60" --concurso 9999 >/dev/null 2>e.txt &&
  falha "concurso ausente aceito"

# Simulations repeat with a seed; the header tells the mode.
"$CLI" conferir ms.txt --jogo MS --simular 200 --variaveis 4 --semente 9 >s1.txt || falha "simular: status"
"$CLI" conferir ms.txt --jogo MS --simular 200 --variaveis 4 --semente 9 --threads 2 >s2.txt
cmp -s s1.txt s2.txt || falha "simular: semente não repete"
head -1 s1.txt | grep -qx 'Simulado com 4 número(s) aleatório(s) entre 15 número(s) variável(eis) selecionado(s).' ||
  falha "simular: cabeçalho ($(head -1 s1.txt))"
"$CLI" conferir ms.txt --jogo MS --simular 5 --todos --semente 1 | head -1 |
  grep -qx 'Simulado com 6 número(s) quaisquer entre 60 número(s) da modalidade lotérica selecionada.' ||
  falha "simular todos: cabeçalho"

# Bad lines are counted, not fatal.
printf ' 01 02 03 04 05 06\r\n 01 02 xx\r\n' >ruim.txt
printf ' 01 02 03 04 05 06\r\n\r\n1;2;3\r\n' >res.txt
"$CLI" conferir ruim.txt --jogo MS --resultados res.txt >o.txt || falha "linhas ruins: status"
grep -qx '2 linha(s) ignorada(s)' o.txt || falha "linhas ruins: contagem"

# +Milionária needs six numbers and two trevos; an empty closure is refused.
"$CLI" conferir ms.txt --jogo MM --resultado "1 2 3 4 5 6" --trevos "1" >/dev/null 2>e.txt && falha "+Milionária incompleta aceita"
grep -qx 'Complete os 6 números e os 2 trevos para poder conferir.' e.txt || falha "+Milionária: mensagem"
printf ' 01 02\r\n 01 03\r\n' >trevos.txt
"$CLI" conferir ms.txt --jogo MM --resultado "1 2 3 4 5 6" --trevos "1 2" --lista-trevos trevos.txt >o.txt ||
  falha "+Milionária: status"
grep -qx '1 acerto(s) de 6 ponto(s) com 2 trevo(s)' o.txt || falha "+Milionária: contadores"
printf '// nada\r\n' >vazio.txt
"$CLI" conferir vazio.txt --jogo MS --resultado "1 2 3 4 5 6" >/dev/null 2>e.txt && falha "fechamento vazio aceito"
grep -qx 'Gere ou abra algum fechamento antes para poder conferir/simular.' e.txt || falha "vazio: mensagem"

ruins=(
  "conferir ms.txt --jogo MS"
  "conferir ms.txt --jogo MS --resultado 1 --simular 2"
  "conferir --jogo MS --resultado 1"
  "conferir ms.txt --jogo MS --simular 0"
  "conferir ms.txt --jogo MS --resultado 1 --detalhar 4"
  "conferir ms.txt --jogo MS --simular 2 --todos --variaveis 3"
)
confereRuins

[ $falhas -eq 0 ] || exit 1
echo "ok"
