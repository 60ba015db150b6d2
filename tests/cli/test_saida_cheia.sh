#!/usr/bin/env bash
# Every command whose standard output goes to a full disk fails with status 1 and says so, never a silent
# cut reported as success.
set -u
CLI="$1"
DADOS="$(cd "$(dirname "$0")/../data" && pwd)"
tmp=$(mktemp -d)
srv=
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"

[ -w /dev/full ] || { echo "sem /dev/full: ignorado"; exit 0; }
cd "$tmp" || exit 1

dez="01 02 03 04 05 06 07 08 09 10"
"$CLI" gerar --numeros "01 02 03 04 05 06 07" --marcado 6 --garantia 6 --condicao 6 >ms.txt 2>/dev/null
printf '01 02 03 04 05 06\n07 08 09 10 11 12\n13 14 15 16 17 18\n' >res.txt
"$CLI" gerar --numeros "$dez" --marcado 6 --garantia 6 --condicao 6 | sed "1i 210 Gerado" >matriz.txt
"$CLI" loteca gerar --selecao "X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 XX0 XX0" --garantia 14 >loteca.txt
"$CLI" lotogol gerar --selecao "1 0 2 2 0 + 3 1 + 0" --garantia 5 >lotogol.txt
"$CLI" supersete gerar --selecao "5 0 1 3 2 9 4" --garantia 7 >ss.txt
head -12 "$DADOS/historicos/megasena.csv" >planilha.csv
mkdir mz
printf '1\r\n01 02 03 04 05 06\r\n' >mz/Matriz_10_6_6_6.txt

comandos=(
  "verificar ms.txt --numeros '01 02 03 04 05 06 07' --marcado 6 --garantia 6 --condicao 6 --threads 1"
  "csn --n 60 --k 6 --combinacao '01 02 03 04 05 06'"
  "criterio --jogo MS --apostar 10"
  "matrizes --jogo MS --pasta mz"
  "conferir ms.txt --jogo MS --resultado '01 02 03 04 05 06'"
  "estatisticas --jogo MS --resultados res.txt --frequencia"
  "analisar --jogo MS --resultados res.txt --numeros '01 02 03 04 05 06'"
  "bolao ms.txt --jogo MS --cotas 2"
  "online ms.txt --jogo TM --times '5 12'"
  "volantes ms.txt --jogo MS --celulas"
  "loteca gerar --selecao 'X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 XX0 XX0' --garantia 14"
  "loteca conferir loteca.txt --resultado 'X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 X00 0X0'"
  "lotogol gerar --selecao '1 0 2 2 0 + 3 1 + 0' --garantia 5"
  "lotogol conferir lotogol.txt --resultado '1x0 2x2 0x+ 3x1 +x0'"
  "supersete gerar --selecao '5 0 1 3 2 9 4' --garantia 7"
  "supersete conferir ss.txt --resultado '5 0 1 3 2 9 4'"
  "matriz verificar matriz.txt --v 10 --k 6 --t 6 --m 6"
  "resultados importar --jogo MS planilha.csv"
  "resultados carregar --jogo MS --de 1 --a 10"
  "resultados mostrar --jogo MS --concurso 1"
)
for c in "${comandos[@]}"; do
  # The command works when its output has room.
  eval "\"\$CLI\" $c" >/dev/null 2>&1
  st=$?
  eval "\"\$CLI\" $c" >/dev/full 2>"$tmp/e"
  st_cheio=$?
  [ $st -eq 0 ] || { falha "'$c': status $st com saída livre"; continue; }
  [ $st_cheio -eq 1 ] || falha "'$c': status $st_cheio com a saída cheia"
  grep -qx "Erro: Não foi possível escrever na saída padrão." "$tmp/e" || falha "'$c': mensagem ($(cat "$tmp/e"))"
done
echo "${#comandos[@]} comandos conferidos"

[ $falhas -eq 0 ] || exit 1
echo "ok"
