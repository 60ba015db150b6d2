#!/usr/bin/env bash
# kembra-cli csn, equalizar and padroes filtros as users run them.
set -u
CLI="$(realpath "$1")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"
igual() { [ "$2" = "$3" ] || falha "$1: '$2' em vez de '$3'"; }

# csn: both directions, ranks beyond 64 bits, random draws repeatable with a seed.
igual "csn 1" "$("$CLI" csn --n 60 --k 6 --combinacao "01 02 03 04 05 06")" 1
igual "csn 2" "$("$CLI" csn --n 60 --k 6 --combinacao "7 5 4 3 2 1")" 2
igual "csn 55" "$("$CLI" csn --n 60 --k 6 --combinacao "01 02 03 04 05 60")" 55
igual "csn último" "$("$CLI" csn --n 60 --k 6 --combinacao "55 56 57 58 59 60")" 50063860
igual "inverso último" "$("$CLI" csn --n 60 --k 6 --indice 50063860)" "55 56 57 58 59 60"
igual "00" "$("$CLI" csn --n 100 --k 5 --indice 75287520)" "96 97 98 99 00"
igual "00 ida" "$("$CLI" csn --n 100 --k 5 --combinacao "96 97 98 99 00")" 75287520
igual "128 bits" "$("$CLI" csn --n 100 --k 50 --indice 100891344545564193334812497256 | cut -c1-8)" "51 52 53"
a=$("$CLI" csn --n 25 --k 15 --aleatorio --semente 9)
b=$("$CLI" csn --n 25 --k 15 --aleatorio --semente 9)
igual "aleatório repetível" "$a" "$b"
igual "aleatório coerente" "$("$CLI" csn --n 25 --k 15 --combinacao "$(echo "$a" | tail -1)")" "$(echo "$a" | head -1)"
ruins=("--n 60 --k 6 --indice 50063861" "--n 60 --k 6 --indice 0" "--n 60 --k 6 --combinacao 01"
  "--n 60 --k 6 --combinacao 01,01,02,03,04,05" "--n 60 --k 6" "--n 5 --k 6 --aleatorio" "--n 60 --k 6 --indice 1 --aleatorio")
for r in "${ruins[@]}"; do
  # shellcheck disable=SC2086
  "$CLI" csn $r >/dev/null 2>&1
  [ $? -eq 2 ] || falha "csn '$r' aceito"
done

# equalizar: every number the same count, mapped to the chosen numbers.
"$CLI" equalizar --numeros "$(seq -s ' ' 1 25)" --por-bilhete 15 --repeticoes 6 --semente 1 >"$tmp/o" 2>"$tmp/e" ||
  falha "equalizar: status"
igual "equalizar: bilhetes" "$(wc -l <"$tmp/o")" 10
igual "equalizar: distintos" "$(sort -u "$tmp/o" | wc -l)" 10
igual "equalizar: cada número 6 vezes" "$(tr ' ' '\n' <"$tmp/o" | sort | uniq -c | awk '{print $1}' | sort -u)" 6
igual "equalizar: total" "$(cat "$tmp/e")" "Total de jogos gerados: 10"
"$CLI" equalizar --numeros "03 07 11 13 17 19 23 29 31 37" --por-bilhete 5 --repeticoes 1 >"$tmp/o" 2>/dev/null
igual "equalizar: mapeados" "$(tr ' ' '\n' <"$tmp/o" | sort | tr '\n' ' ')" "03 07 11 13 17 19 23 29 31 37 "
"$CLI" equalizar --numeros "$(seq -s ' ' 1 25)" --por-bilhete 15 --repeticoes 1 >"$tmp/o" 2>"$tmp/e"
[ $? -eq 1 ] || falha "equalizar impossível: status"
[ -s "$tmp/o" ] && falha "equalizar impossível: bilhetes"
igual "equalizar impossível: mensagem" "$(head -1 "$tmp/e")" "Não existe ou foi cancelado."
"$CLI" equalizar --numeros "$(seq -s ' ' 1 9)" --por-bilhete 5 --individuais "2 1 1 1 1 1 1 1 1" >"$tmp/o" 2>/dev/null
igual "equalizar individuais" "$(grep -c '^01 ' "$tmp/o")/$(wc -l <"$tmp/o")" "2/2"
"$CLI" equalizar --numeros "$(seq -s ' ' 1 9)" --por-bilhete 5 --individuais "2 1 1" >/dev/null 2>&1
[ $? -eq 2 ] || falha "equalizar: individuais incompletas aceitas"

# padroes filtros: one "Manter" line per pattern, with the contest's hits as both bounds.
printf 'MEU | 05 06 07 10\r\nlinha sem separador\r\nLONGE | 50 51\r\n' >"$tmp/KEMBRA_Padroes_MS.txt"
(cd "$tmp" && "$CLI" padroes filtros --jogo MS --numeros "05 10 15 20 25 30") >"$tmp/o" 2>"$tmp/e" ||
  falha "padroes: status"
igual "padroes: linhas" "$(cat "$tmp/o")" "$(printf 'MEU MIN 2 MAX 2 | 02 | 02 | 01 |  05 06 07 10\nLONGE MIN 0 MAX 0 | 00 | 00 | 01 |  50 51')"
# The lines are a filter file that keeps only tickets with exactly two of 05 06 07 10 (and none of 50 51).
printf '05 06 20 30 40 41\n05 20 30 40 41 42\n05 06 07 30 40 41\n05 06 20 30 40 50\n' >"$tmp/b.txt"
"$CLI" filtrar --filtro "$tmp/o" "$tmp/b.txt" >"$tmp/m" 2>/dev/null || falha "padroes: filtrar"
igual "padroes: mantidos" "$(cat "$tmp/m")" "05 06 20 30 40 41"
# --concurso reads the stored contest of the work folder, as "Criar filtros do concurso selecionado" does.
mkdir -p "$tmp/Concursos"
printf '2700\r\n14/03/2024\r\n\r\n05 10 15 20 25 30\r\n' >"$tmp/Concursos/MS_2700.txt"
(cd "$tmp" && "$CLI" padroes filtros --jogo MS --concurso 2700) >"$tmp/c" 2>"$tmp/e" || falha "padroes --concurso: status"
igual "padroes --concurso" "$(cat "$tmp/c")" "$(cat "$tmp/o")"
# A +Milionária contest as downloaded carries its trevos after the numbers: they are no numbers of the draw.
printf 'MEU | 03 04 07 10\r\n' >"$tmp/KEMBRA_Padroes_MM.txt"
printf '285\r\n11/09/2025\r\n04 03\r\n07 39 40 29 10 34 04 03\r\n' >"$tmp/Concursos/MM_285.txt"
(cd "$tmp" && "$CLI" padroes filtros --jogo MM --concurso 285) >"$tmp/c" 2>"$tmp/e" || falha "padroes MM: status"
igual "padroes MM: trevos fora" "$(cat "$tmp/c")" "MEU MIN 2 MAX 2 | 02 | 02 | 01 |  03 04 07 10"
(cd "$tmp" && "$CLI" padroes filtros --jogo MS --concurso 2701) >/dev/null 2>"$tmp/e"
[ $? -eq 1 ] || falha "padroes --concurso ausente: status"
grep -q 'MS_2701.txt' "$tmp/e" || falha "padroes --concurso ausente: mensagem"
(cd "$tmp" && "$CLI" padroes filtros --jogo LF --numeros "01 02 03") >"$tmp/o" 2>"$tmp/e"
[ $? -eq 1 ] || falha "padroes sem arquivo: status"
igual "padroes sem arquivo" "$(cat "$tmp/e")" "Cadastre algum padrão antes."

[ $falhas -eq 0 ] && echo "ok" || exit 1
