### Consumibles: lo que cabe en el cinturón y se gasta al usarlo.

consumible-etiqueta = { $nombre }: { $efecto }
consumible-rareza-c = Común
consumible-rareza-p = Poco común
consumible-rareza-r = Raro
consumible-uso-pasivo = Actúa solo cuando hace falta
consumible-uso-siempre = Se usa en combate o en el mapa
consumible-uso-combate = Solo se usa en combate

consumible-bloqueo-nombre = Abrigo acolchado
consumible-bloqueo-efecto = Ganas { $bloqueo } de bloqueo.
consumible-dano-nombre = Petardo
consumible-dano-efecto = Haces { $dano } de daño a un enemigo.
consumible-dano-sabor = Mejor lejos de los perros.
consumible-dano-todos-nombre = Bocinazo
consumible-dano-todos-efecto = Haces { $dano } de daño a todos los enemigos.
consumible-energia-nombre = Café bien cargado
consumible-energia-efecto = Ganas { $energia } de energía.
consumible-energia-sabor = Solo, sin azúcar, sin preguntas.
consumible-robar-nombre = Lista de pendientes
consumible-robar-efecto = { $n ->
    [one] Robas una carta.
   *[other] Robas { $n } cartas.
}
consumible-fuerza-nombre = Batido de proteínas
consumible-fuerza-efecto = Ganas { $fuerza } de Fuerza.
consumible-destreza-nombre = Guantes de agarre
consumible-destreza-efecto = Ganas { $destreza } de Destreza.
consumible-vulnerable-nombre = Dato incómodo
consumible-vulnerable-efecto = Un enemigo gana { $vulnerable } de Vulnerable.
consumible-debil-nombre = Silencio incómodo
consumible-debil-efecto = Un enemigo gana { $debil } de Débil.
consumible-estres-menos-nombre = Infusión relajante
consumible-estres-menos-efecto = { $n ->
    [one] Tu saturación baja { $saturacion } y robas una carta.
   *[other] Tu saturación baja { $saturacion } y robas { $n } cartas.
}
consumible-ruido-fuera-nombre = Filtro antispam
consumible-ruido-fuera-efecto = Agotas todas las cartas de Ruido de tu mano, tu mazo de robo y tu descarte.
consumible-curar-nombre = Caldo casero
consumible-curar-efecto = Recuperas { $vida } de vida.
consumible-curar-sabor = Como el de casa, porque es de casa.
consumible-burocracia-nombre = Formulario por triplicado
consumible-burocracia-efecto = Un enemigo gana { $burocracia } de Burocracia.
consumible-estres-cero-nombre = Tarde libre
consumible-estres-cero-efecto = Tu saturación baja a 0 y ganas 1 de Calma.
consumible-curar-grande-nombre = Siesta reparadora
consumible-curar-grande-efecto = Recuperas un { $porcentaje } por ciento de tu vida máxima.
consumible-eco-nombre = Grabación en bucle
consumible-eco-efecto = Ganas 1 de Eco: tu próxima carta se repite.
consumible-retener-nombre = Marcapáginas
consumible-retener-efecto = Te guardas toda la mano para el próximo turno.
consumible-descarte-nombre = Papelera de reciclaje
consumible-descarte-efecto = Recuperas una carta de tu descarte, gratis este turno.
consumible-esquiva-nombre = Paso al lado
consumible-esquiva-efecto = Ganas { $n } de Esquiva.
consumible-energia-siguiente-nombre = Bebida energética
consumible-energia-siguiente-efecto = Ganas { $energia } de energía ahora y { $siguiente } de Energía guardada.
consumible-coste-cero-nombre = Día de suerte
consumible-coste-cero-efecto = Toda tu mano te sale gratis.
consumible-doble-dano-nombre = Subidón de adrenalina
consumible-doble-dano-efecto = Ganas 1 de Doble daño.
consumible-mejorar-mano-nombre = Tutorial bien hecho
consumible-mejorar-mano-efecto = Mejoras las cartas de tu mano para este combate.
consumible-mejorar-mano-sabor = Existe. Alguien lo hizo. Con capturas descritas.
consumible-revivir-nombre = Segunda oportunidad
consumible-revivir-efecto = Si caes, te levantas con el { $porcentaje } por ciento de tu vida máxima.
consumible-ventana-nombre = Metrónomo de bolsillo
consumible-ventana-efecto = Ganas { $n } de Ventana doble.
consumible-espinas-nombre = Cactus de escritorio
consumible-espinas-efecto = Ganas { $espinas } de Espinas.
consumible-cartas-ataque-nombre = Respuestas rápidas
consumible-cartas-ataque-efecto = { $n ->
    [one] Te llega a la mano un ataque al azar, gratis este turno.
   *[other] Te llegan a la mano { $n } ataques al azar, gratis este turno.
}
consumible-fuerza-temporal-nombre = Grito de ánimo
consumible-fuerza-temporal-efecto = Ganas { $fuerza } de Fuerza temporal.
consumible-publico-nombre = Público atento
consumible-publico-efecto = Oyes las intenciones de todos los enemigos y la siguiente de cada uno. Todos ganan { $debil } de Débil.
consumible-llamada-nombre = Llamada a un amigo
consumible-llamada-efecto = { $n ->
    [one] Oyes la primera carta de tu mazo de robo y la pasas a tu mano.
   *[other] Oyes las { $n } primeras cartas de tu mazo de robo y pasas una a tu mano.
}
consumible-ruido-a-bloqueo-nombre = Auriculares con cancelación de ruido
consumible-ruido-a-bloqueo-efecto = Agotas el Ruido de tu mano y tu descarte. Ganas { $bloqueo } de bloqueo por cada carta.
consumible-ruido-a-energia-nombre = Reciclaje de ruido
consumible-ruido-a-energia-efecto = Agotas el Ruido de tu mano. Ganas { $energia } de energía por cada carta.
consumible-burocracia-todos-nombre = Ventanilla única
consumible-burocracia-todos-efecto = Todos los enemigos ganan { $burocracia } de Burocracia.
consumible-quitar-debuffs-nombre = Desconexión total
consumible-quitar-debuffs-efecto = Te quitas los estados que te perjudican y ganas { $bloqueo } de bloqueo.
consumible-pasa-de-largo-nombre = Gorra calada
consumible-pasa-de-largo-efecto = Ganas 1 de Pasa de largo: el próximo ataque enemigo no te toca.
consumible-cincuenta-nombre = Comodín del cincuenta por ciento
consumible-cincuenta-efecto = Un enemigo pierde la mitad de su vida; un jefe, solo el { $jefe } por ciento.
