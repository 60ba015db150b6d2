#!/usr/bin/env bash
# Saves that cannot finish (file size limit) fail loudly and keep the old file; file errors are one line.
set -u
CLI="$1"
tmp=$(mktemp -d)
srv=
trap '[ -n "$srv" ] && kill $srv 2>/dev/null; rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"


# Runs the tool with a 1 KiB file size limit and SIGXFSZ ignored, as a full disk behaves: writes fail.
limitado() { (trap '' XFSZ; ulimit -f 1; exec "$CLI" "$@"); }

# The folder holds only the files named, no temporary file left.
soArquivos() {
  local pasta="$1"; shift
  [ "$(ls -A "$pasta" | sort | tr '\n' ' ')" = "$(printf '%s\n' "$@" | sort | tr '\n' ' ')" ]
}

dez="01 02 03 04 05 06 07 08 09 10"
completo=(--numeros "$dez" --marcado 6 --garantia 6 --condicao 6)

# A closure of 210 tickets (about 4 KiB) does not fit: status 1, message, the old file as it was.
mkdir "$tmp/s"
echo antigo >"$tmp/s/fech.txt"
limitado gerar "${completo[@]}" --saida "$tmp/s/fech.txt" >/dev/null 2>"$tmp/e"
[ $? -eq 1 ] || falha "gerar --saida limitado: status"
grep -q "^Erro ao gerar o arquivo $tmp/s/fech.txt: " "$tmp/e" || falha "gerar --saida limitado: mensagem ($(cat "$tmp/e"))"
[ "$(cat "$tmp/s/fech.txt")" = antigo ] || falha "gerar --saida limitado: arquivo anterior alterado"
soArquivos "$tmp/s" fech.txt || falha "gerar --saida limitado: sobras $(ls -A "$tmp/s")"
# A new file is not left behind half written either.
limitado gerar "${completo[@]}" --saida "$tmp/s/novo.txt" >/dev/null 2>&1 && falha "gerar --saida novo: status"
soArquivos "$tmp/s" fech.txt || falha "gerar --saida novo: sobras $(ls -A "$tmp/s")"
# Small enough: written whole under the same limit.
"$CLI" gerar --numeros "01 02 03 04 05 06 07" --marcado 6 --garantia 6 --condicao 6 --saida "$tmp/s/fech.txt" \
  >/dev/null 2>&1 || falha "gerar --saida pequeno: status"
[ "$(grep -vc '//' "$tmp/s/fech.txt")" -eq 7 ] || falha "gerar --saida pequeno: 7 bilhetes"

# Tickets on standard output redirected to a file that cannot grow: status 1, not a silent cut.
limitado gerar "${completo[@]}" >"$tmp/s/saida.txt" 2>"$tmp/e"
[ $? -eq 1 ] || falha "saída padrão limitada: status"
grep -qx "Erro: Não foi possível escrever na saída padrão." "$tmp/e" || falha "saída padrão limitada: $(cat "$tmp/e")"

# Matrix save: a smaller matrix that cannot be written leaves the stored one untouched.
mz="$tmp/mz"
mkdir "$mz"
"$CLI" gerar "${completo[@]}" >"$tmp/c210" 2>/dev/null
{ printf '300 Antiga\r\n'; head -5 "$tmp/c210" | sed 's/$/\r/'; } >"$mz/Matriz_10_6_6_6.txt"
cp "$mz/Matriz_10_6_6_6.txt" "$tmp/guardada"
limitado verificar "$tmp/c210" "${completo[@]}" --completar --salvar-matriz --pasta-matrizes "$mz" \
  >/dev/null 2>"$tmp/e"
[ $? -eq 1 ] || falha "matriz limitada: status"
grep -q '^Erro ao gravar o arquivo de matriz' "$tmp/e" || falha "matriz limitada: mensagem ($(cat "$tmp/e"))"
grep -q "^Não foi possível gravar o arquivo \"$mz/Matriz_10_6_6_6.txt\": ." "$tmp/e" || falha "matriz limitada: motivo ($(cat "$tmp/e"))"
grep -q '^Nova matriz salva' "$tmp/e" && falha "matriz limitada: sucesso anunciado"
cmp -s "$tmp/guardada" "$mz/Matriz_10_6_6_6.txt" || falha "matriz limitada: matriz guardada alterada"
soArquivos "$mz" Matriz_10_6_6_6.txt || falha "matriz limitada: sobras $(ls -A "$mz")"

# The matrix commands: a smaller matrix that cannot be written is a failure with the system's reason, and
# the stored (larger) one stays as it was.
mc="$tmp/mc"
mkdir "$mc"
"$CLI" matriz cobertura --v 16 --k 5 --t 4 --m 6 --pasta "$mc" --semente 1 >/dev/null 2>&1
# The same tickets three times over: larger than any new one, as its header says.
tail -n +2 "$mc/Matriz_16_5_4_6.txt" >"$tmp/bilhetes"
{ printf '%d Antiga\r\n' $(($(wc -l <"$tmp/bilhetes") * 3)); cat "$tmp/bilhetes" "$tmp/bilhetes" "$tmp/bilhetes"; } \
  >"$tmp/maior"
cp "$tmp/maior" "$mc/Matriz_16_5_4_6.txt"
while read -r rotulo args; do
  # shellcheck disable=SC2086
  limitado matriz $args --pasta "$mc" >"$tmp/o" 2>"$tmp/e"
  [ $? -eq 1 ] || falha "$rotulo limitada: status"
  grep -qx 'Gravada: não' "$tmp/o" || falha "$rotulo limitada: $(cat "$tmp/o")"
  grep -q "^Não foi possível gravar o arquivo \"$mc/Matriz_16_5_4_6.txt\": ." "$tmp/e" ||
    falha "$rotulo limitada: motivo ($(cat "$tmp/e"))"
  cmp -s "$tmp/maior" "$mc/Matriz_16_5_4_6.txt" || falha "$rotulo limitada: matriz guardada alterada"
  soArquivos "$mc" Matriz_16_5_4_6.txt || falha "$rotulo limitada: sobras $(ls -A "$mc")"
done <<'CASOS'
cobertura cobertura --v 16 --k 5 --t 4 --m 6 --semente 1
compactar compactar --v 16 --k 5 --t 4 --m 6 --segundos 1 --semente 1 --sem-matriz
CASOS

# A stored matrix without a ticket count (empty, cut, garbage) is no matrix: a verified one replaces it.
for cabecalho in "" "lixo" "-5 x"; do
  printf '%s' "$cabecalho" >"$mz/Matriz_10_6_6_6.txt"
  "$CLI" verificar "$tmp/c210" "${completo[@]}" --completar --salvar-matriz --pasta-matrizes "$mz" \
    >/dev/null 2>"$tmp/e" || falha "cabeçalho '$cabecalho': status"
  grep -qx 'Nova matriz salva.' "$tmp/e" || falha "cabeçalho '$cabecalho': $(cat "$tmp/e")"
  [ "$(head -1 "$mz/Matriz_10_6_6_6.txt")" = $'210 Gerado pelo KEMBRA\r' ] || falha "cabeçalho '$cabecalho': não substituída"
done
# A trailing blank line is no ticket: the matrix still applies.
printf '\r\n\r\n' >>"$mz/Matriz_10_6_6_6.txt"
"$CLI" gerar "${completo[@]}" --usar-matriz --pasta-matrizes "$mz" >"$tmp/o" 2>"$tmp/e" || falha "linha em branco: status"
[ "$(wc -l <"$tmp/o")" -eq 210 ] || falha "linha em branco: $(cat "$tmp/e")"

# Matrix names: a misnamed or out-of-range file is passed over with a warning, the others still listed.
ml="$tmp/lista"
mkdir "$ml"
for n in Matriz_12_6_4_6.txt "Matriz_12_6_4_6 (1).txt" Matriz_10_6_2147483647_6.txt Matriz_10_6_4_6_0.txt \
  Matriz_14_6_4_6.txt; do
  printf '1\r\n01 02 03 04 05 06\r\n' >"$ml/$n"
done
"$CLI" matrizes --jogo MS --pasta "$ml" >"$tmp/o" 2>"$tmp/e" || falha "nomes: status"
[ "$(cat "$tmp/o")" = "$(printf '12 / 6 / 4 se 6 prêmios 1\n14 / 6 / 4 se 6 prêmios 1\nTotal de matrizes: 2')" ] ||
  falha "nomes: lista $(cat "$tmp/o")"
[ "$(grep -c 'erro de nomenclatura. O arquivo foi ignorado.$' "$tmp/e")" -eq 3 ] || falha "nomes: avisos $(cat "$tmp/e")"

# Download: a body larger than the limit fails, the older copy stays, no temporary file.
mkdir "$tmp/site" "$tmp/d"
head -c 15000 /dev/zero | tr '\0' 'k' >"$tmp/site/grande.txt"
printf 'pequeno de 22 bytes..\n' >"$tmp/site/pequeno.txt"
sobeServidor "$tmp/site"
echo antigo >"$tmp/d/baixado.txt"
limitado baixar "$site/grande.txt" "$tmp/d/baixado.txt" >/dev/null 2>"$tmp/e"
[ $? -eq 1 ] || falha "baixar limitado: status"
# After the progress lines, one line naming the file.
tail -1 "$tmp/e" | grep -q "^Erro: Não foi possível gravar o arquivo \"$tmp/d/baixado.txt\": " &&
  ! grep -q "Ocorreu erro ao tentar baixar" "$tmp/e" ||
  falha "baixar limitado: mensagem ($(cat "$tmp/e"))"
grep -q '^Arquivo gravado' "$tmp/e" && falha "baixar limitado: sucesso anunciado"
[ "$(cat "$tmp/d/baixado.txt")" = antigo ] || falha "baixar limitado: arquivo anterior alterado"
soArquivos "$tmp/d" baixado.txt || falha "baixar limitado: sobras $(ls -A "$tmp/d")"
limitado baixar "$site/pequeno.txt" "$tmp/d/baixado.txt" >/dev/null 2>&1 || falha "baixar pequeno: status"
cmp -s "$tmp/site/pequeno.txt" "$tmp/d/baixado.txt" || falha "baixar pequeno: conteúdo"
soArquivos "$tmp/d" baixado.txt || falha "baixar pequeno: sobras $(ls -A "$tmp/d")"
kill $srv
wait $srv 2>/dev/null
srv=

# File errors: one line naming the file, status 1 (not the usage text, status 2).
printf 'X | 00 | 06 | 01 |  01\r\n' >"$tmp/todos.kbf"
printf '01 02\n03 04\n' >"$tmp/pares.txt"
printf '01 02\0\x01\x02\n' >"$tmp/binario.txt"
arquivos=(
  "verificar $tmp/naoexiste --numeros 1,2,3 --marcado 2 --garantia 2 --condicao 2|$tmp/naoexiste"
  "verificar $tmp/s --numeros 1,2,3 --marcado 2 --garantia 2 --condicao 2|$tmp/s"
  "filtrar --filtro $tmp/nao-existe.kbf|$tmp/nao-existe.kbf"
  "combinar $tmp/nao-existe 2 $tmp/pares.txt 2|$tmp/nao-existe"
  "gerar --numeros 1,2,3,4,5,6,7 --marcado 6 --garantia 6 --condicao 6 --filtro $tmp/nao-existe.kbf|$tmp/nao-existe.kbf"
  "verificar $tmp/c210 --numeros 1,2,3,4,5,6,7 --marcado 6 --garantia 6 --condicao 6 --filtro $tmp/nao-existe.kbf|$tmp/nao-existe.kbf"
  "limitar $tmp/binario.txt --quantidade 1|$tmp/binario.txt"
  "filtrar --filtro $tmp/binario.txt $tmp/pares.txt|$tmp/binario.txt"
  "filtrar --filtro $tmp/todos.kbf $tmp/binario.txt|$tmp/binario.txt"
)
for caso in "${arquivos[@]}"; do
  args="${caso%|*}"
  nome="${caso##*|}"
  # shellcheck disable=SC2086
  "$CLI" $args >/dev/null 2>"$tmp/e"
  st=$?
  [ $st -eq 1 ] || falha "'$args': status $st"
  [ "$(wc -l <"$tmp/e")" -eq 1 ] && grep -qF "Erro: " "$tmp/e" && grep -qF "\"$nome\"" "$tmp/e" ||
    falha "'$args': mensagem ($(cat "$tmp/e"))"
done
grep -qx "Erro: O arquivo \"$tmp/binario.txt\" não é um arquivo de texto." "$tmp/e" || falha "binário: $(cat "$tmp/e")"
"$CLI" filtrar --filtro "$tmp/todos.kbf" <"$tmp/binario.txt" >/dev/null 2>"$tmp/e"
[ $? -eq 1 ] && grep -qx "Erro: A entrada padrão não é um arquivo de texto." "$tmp/e" || falha "binário na entrada: $(cat "$tmp/e")"

# One line reader: CR-only, LF and CR LF files give the same tickets from an argument and from stdin.
for fim in '\r' '\n' '\r\n'; do
  printf "01 02${fim}03 04${fim}05 06${fim}" >"$tmp/linhas.txt"
  "$CLI" filtrar --filtro "$tmp/todos.kbf" "$tmp/linhas.txt" >"$tmp/a" 2>/dev/null
  "$CLI" filtrar --filtro "$tmp/todos.kbf" <"$tmp/linhas.txt" >"$tmp/b" 2>/dev/null
  [ "$(cat "$tmp/a")" = "$(printf '01 02\n03 04\n05 06')" ] || falha "fim de linha '$fim' no argumento: $(cat "$tmp/a")"
  cmp -s "$tmp/a" "$tmp/b" || falha "fim de linha '$fim' na entrada padrão: $(cat "$tmp/b")"
done

# combinar writes as it goes: 1,225 x 1,225 joins (1.5 million lines) without holding them in memory.
for i in $(seq 1 49); do for j in $(seq $((i + 1)) 50); do printf '%02d %02d\n' $i $j; done; done >"$tmp/baixos"
for i in $(seq 51 99); do for j in $(seq $((i + 1)) 100); do printf '%02d %02d\n' $i $((j % 100)); done; done >"$tmp/altos"
pico=$(python3 - "$CLI" "$tmp/baixos" "$tmp/altos" "$tmp/e" <<'FIM'
import resource, subprocess, sys
cli, a, b, e = sys.argv[1:]
with open(e, "w") as err:
    st = subprocess.run([cli, "combinar", a, "2", b, "2"], stdout=subprocess.DEVNULL, stderr=err).returncode
print(st, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss // 1024)
FIM
)
[ "${pico%% *}" = 0 ] || falha "combinar grande: status $pico"
grep -qx 'Total resultante: 1500625' "$tmp/e" || falha "combinar grande: $(cat "$tmp/e")"
# The whole list in memory would take well over 60 MiB (measured without AddressSanitizer, whose own
# bookkeeping takes hundreds).
if [ -z "${ASAN_OPTIONS:-}" ]; then
  [ "${pico##* }" -lt 60 ] || falha "combinar grande: ${pico##* } MiB de memória"
fi

if [ $falhas -ne 0 ]; then
  echo "$falhas falha(s)"
  exit 1
fi
echo "ok"
