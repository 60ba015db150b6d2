#!/usr/bin/env bash
# Builds the shipped matrix library: for each design of desenhos.txt, KEMBRA's own intensive search for a fixed
# budget (starting from the shipped matrix when there is one), then a separate check of the result against
# every draw; a matrix is written to the library only when it passed and is smaller than the shipped one.
# Usage: tools/matrizes/gera_biblioteca.sh PATH_TO_kembra-cli [SECONDS] [LIBRARY_FOLDER] [DESIGNS_FILE]
# Run it under `nice -n 19`; one design at a time. A later run with a larger budget (or a shorter designs
# file) improves on what is shipped.
set -u
cli=$(realpath "${1:?kembra-cli}")
segundos=${2:-4}
aqui=$(cd "$(dirname "$0")" && pwd)
biblioteca=$(realpath -m "${3:-$aqui/../../data/matrizes}")
desenhos=$(realpath "${4:-$aqui/desenhos.txt}")
limite_verificacao=60
mkdir -p "$biblioteca"
trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
relatorio="$aqui/execucoes.txt"
printf '# %s, %s s por desenho, %s\n' "$(date -u +%Y-%m-%dT%H:%MZ)" "$segundos" "$(basename "$desenhos")" >>"$relatorio"

while read -r jogo k m t faixa; do
  [[ -z "$jogo" || "$jogo" == \#* ]] && continue
  for ((v = ${faixa%-*}; v <= ${faixa#*-}; v++)); do
    nome="Matriz_${v}_${k}_${t}_${m}.txt"
    rm -f "$trabalho"/*
    [[ -f "$biblioteca/$nome" ]] && cp "$biblioteca/$nome" "$trabalho/"
    antes=$(awk 'NR==1{print $1; exit}' "$trabalho/$nome" 2>/dev/null || true)
    inicio=$(date +%s.%N)
    saida=$("$cli" matriz compactar --v "$v" --k "$k" --t "$t" --m "$m" --pasta "$trabalho" \
            --intensiva --segundos "$segundos" --semente 1 2>&1)
    bilhetes=$(sed -n 's/^Bilhetes: //p' <<<"$saida")
    if [[ ! -f "$trabalho/$nome" ]]; then
      printf '%s\t%s\tsem matriz (busca não completou em %s s)\n' "$jogo" "$nome" "$segundos" | tee -a "$relatorio"
      continue
    fi
    t0=$(date +%s.%N)
    timeout "$limite_verificacao" "$cli" matriz verificar "$trabalho/$nome" --v "$v" --k "$k" --t "$t" --m "$m" \
      >"$trabalho/verificacao.txt" 2>&1
    rc=$?
    t1=$(date +%s.%N)
    if ((rc == 124)); then
      printf '%s\t%s\tignorada (verificação passaria de %s s)\n' "$jogo" "$nome" "$limite_verificacao" | tee -a "$relatorio"
      continue
    fi
    if ((rc != 0)); then
      printf '%s\t%s\tREPROVADA na verificação\n' "$jogo" "$nome" | tee -a "$relatorio"
      continue
    fi
    depois=$(awk 'NR==1{print $1; exit}' "$trabalho/$nome")
    if [[ -z "$antes" || "$depois" -lt "$antes" ]]; then
      cp "$trabalho/$nome" "$biblioteca/$nome"
    fi
    printf '%s\t%s\t%s bilhetes (antes %s; busca %.1f s, verificação %.1f s)\n' "$jogo" "$nome" "$depois" \
      "${antes:--}" "$(echo "$t0 - $inicio" | bc)" "$(echo "$t1 - $t0" | bc)" | tee -a "$relatorio"
  done
done <"$desenhos"
