### Enemigos del segundo acto: la calle.

## El Agarrabrazos

enemigo-agarrabrazos-nombre = El Agarrabrazos
enemigo-agarrabrazos-desc = Te coge del brazo para cruzarte, quieras o no, y te lleva a donde él cree.
enemigo-agarrabrazos-desc-es-419 = Te toma del brazo para cruzarte, quieras o no, y te lleva a donde él cree.
enemigo-agarrabrazos-aparece = Una mano te agarra del codo.
enemigo-agarrabrazos-muerte = El Agarrabrazos por fin te suelta.
enemigo-agarrabrazos-accion-ayudo = Ayuda sin preguntar: te arrastra, pero te da { $bloqueo } de bloqueo
enemigo-agarrabrazos-accion-cruzar = Cruce a empujones, { $dano } de daño
enemigo-agarrabrazos-accion-ayudo-frase-1 = ¡Venga, que te cruzo!
enemigo-agarrabrazos-accion-ayudo-frase-1-es-419 = ¡Vamos, que te cruzo!
enemigo-agarrabrazos-accion-ayudo-frase-2 = No hace falta que me des las gracias.
enemigo-agarrabrazos-accion-cruzar-frase-1 = ¡Por aquí, por aquí!

## El Admirador

enemigo-admirador-nombre = El Admirador
enemigo-admirador-desc = Te dice que eres un ejemplo por salir a la calle. Su admiración pesa, y además cura a sus amigos.
enemigo-admirador-aparece = Alguien suspira: «Qué valiente».
enemigo-admirador-muerte = El Admirador se va a admirar a otra parte.
enemigo-admirador-accion-admiracion = Admiración, { $n } de Vulnerable y cura { $vida } a quien más lo necesita
enemigo-admirador-accion-pregunta-incomoda = Pregunta incómoda, { $dano } de daño
enemigo-admirador-accion-admiracion-frase-1 = Yo no podría. De verdad, yo no podría.
enemigo-admirador-accion-admiracion-frase-2 = Eres toda una inspiración. ¿Para qué? Para todo.
enemigo-admirador-accion-pregunta-incomoda-frase-1 = ¿Y naciste así, o fue un accidente?

## El Patinete

enemigo-patinete-nombre = El Patinete
enemigo-patinete-desc = Aparcado en mitad de la acera. Pincha al golpearlo y te hace daño al acabar cada turno tuyo. Donde hay uno, aparecen más.
enemigo-patinete-desc-es-419 = Estacionado en plena acera. Pincha al golpearlo y te hace daño al acabar cada turno tuyo. Donde hay uno, aparecen más.
enemigo-patinete-aparece = Otro patinete, tirado justo donde vas a pisar.
enemigo-patinete-muerte = Alguien se lleva el patinete. Por fin.
enemigo-patinete-accion-aparece-otro = Llamada a otro patinete
enemigo-patinete-accion-obstaculo = Obstáculo, { $dano } de daño al acabar tu turno
enemigo-patinete-espinas = Tropiezas con el patinete: { $dano } de daño.

## El Bastonero

enemigo-bastonero-nombre = El Bastonero
enemigo-bastonero-desc = Otro usuario de bastón que quiere enseñarte cómo se hace. Barre al compás: bloquea cada golpe a tiempo.
enemigo-bastonero-aparece = Se oye un bastón que barre la acera con mucho estilo.
enemigo-bastonero-muerte = El Bastonero pliega su bastón y se retira.
enemigo-bastonero-accion-barrido = Barrido al compás
enemigo-bastonero-accion-paso = Marcar el paso, { $bloqueo } de bloqueo y más Fuerza
enemigo-bastonero-accion-barrido-frase-1 = Mira, así: izquierda, derecha, izquierda.
enemigo-bastonero-accion-barrido-frase-2 = Más ritmo, que se te ve muy verde.
enemigo-bastonero-accion-paso-frase-1 = La técnica es lo primero.

## El Tocaperros

enemigo-tocaperros-nombre = El Tocaperros
enemigo-tocaperros-desc = No puede evitar acariciar a los perros guía mientras trabajan, ni hacerles fotos.
enemigo-tocaperros-desc-es-419 = No puede evitar acariciar a los perros guía mientras trabajan, ni tomarles fotos.
enemigo-tocaperros-aparece = Alguien se agacha: «¡Ay, qué perrito más bonito!».
enemigo-tocaperros-muerte = El Tocaperros se marcha, con las manos quietas.
enemigo-tocaperros-accion-puedo-tocarlo = ¿Puedo tocarlo?, { $n } de Débil
enemigo-tocaperros-accion-foto = Foto al perro, { $dano } de daño
enemigo-tocaperros-accion-puedo-tocarlo-frase-1 = ¿Puedo tocarlo? Ya lo estoy tocando, pero ¿puedo?
enemigo-tocaperros-accion-foto-frase-1 = ¡Quieto, que le hago una foto con el móvil!
enemigo-tocaperros-accion-foto-frase-1-es-419 = ¡Quieto, que le tomo una foto con el celular!
enemigo-tocaperros-perro-distraido = Tu perro jubilado se distrae con tanta caricia: hoy no te protege.

## El Semáforo

enemigo-semaforo-nombre = El Semáforo mudo
enemigo-semaforo-desc = Un semáforo que no suena. En verde, tus ataques hacen el doble; en rojo, cada ataque que juegas te cuesta vida.
enemigo-semaforo-aparece = Un cruce sin sonido.
enemigo-semaforo-muerte = Alguien arregla por fin el semáforo. Ahora pita.
enemigo-semaforo-accion-claxonazo = Claxonazo, { $dano } de daño
enemigo-semaforo-accion-claxonazo-frase-1 = ¡Piiiii!
enemigo-semaforo-boton = Pulsas el botón del semáforo. No suena nada.
enemigo-semaforo-verde = Verde, creo. Tus ataques hacen el doble este turno.
enemigo-semaforo-rojo = Rojo. Cada ataque que juegues te costará vida.
enemigo-semaforo-cruzas-en-rojo = ¡Cruzas en rojo! Pierdes { $vida } de vida.

## El Conductor

enemigo-conductor-nombre = El Conductor
enemigo-conductor-desc = Conduce el autobús y no para donde debe. Si dice que cierra las puertas, date prisa.
enemigo-conductor-desc-es-419 = Maneja el autobús y no para donde debe. Si dice que cierra las puertas, apúrate.
enemigo-conductor-aparece = Se oye un motor que no frena.
enemigo-conductor-muerte = El Conductor termina su turno y se baja.
enemigo-conductor-accion-pasa-largo = Pasa de largo: te quita el bloqueo, y no lo alcanzas
enemigo-conductor-accion-frenazo = Frenazo, { $dano } de daño
enemigo-conductor-accion-puertas = { $n ->
    [one] Cierre de puertas: juega una carta o { $dano } de daño
   *[other] Cierre de puertas: juega { $n } cartas o { $dano } de daño
}
enemigo-conductor-accion-pasa-largo-frase-1 = ¡Esta no es tu parada!
enemigo-conductor-accion-puertas-frase-1 = ¡Cerrando puertas!
enemigo-conductor-puertas-castigo = ¡Las puertas te pillan! { $dano } de daño.
enemigo-conductor-puertas-castigo-es-419 = ¡Las puertas te agarran! { $dano } de daño.

## El Curandero

enemigo-curandero-nombre = El Curandero
enemigo-curandero-desc = Quiere curarte la ceguera con fe e imposición de manos. Cada vez cree más, y sus milagros duelen más.
enemigo-curandero-aparece = Alguien te pone la mano en la frente sin avisar.
enemigo-curandero-muerte = El Curandero se va a salvar a otra persona que no se lo ha pedido.
enemigo-curandero-accion-imposicion = Imposición de manos: te arrastra y { $debil } de Débil
enemigo-curandero-accion-milagro = Milagro, { $dano } de daño
enemigo-curandero-accion-ten-fe = Ten fe: se cura { $vida } y su milagro crece
enemigo-curandero-accion-milagro-frase-1 = ¡Ya ves! ¿A que ya ves?
enemigo-curandero-accion-milagro-frase-1-es-419 = ¡Ya ves! ¿Verdad que ya ves?
enemigo-curandero-accion-ten-fe-frase-1 = Tienes que creer más.

## La Terraza

enemigo-terraza-nombre = La Terraza
enemigo-terraza-desc = Mesas y sillas se comen la acera. Quien la golpea se clava alguna silla.
enemigo-terraza-aparece = Una terraza crece de la nada.
enemigo-terraza-muerte = Recogen la terraza. La acera vuelve a ser tuya.
enemigo-terraza-accion-mas-sillas = Más sillas, { $bloqueo } de bloqueo
enemigo-terraza-accion-mesa = Mesa en medio, { $dano } de daño
enemigo-terraza-accion-camarero = El camarero con la bandeja, { $dano } de daño y { $fragil } de Frágil
enemigo-terraza-accion-camarero-frase-1 = ¡Cuidado, que quema!
enemigo-terraza-espinas = Te clavas una silla: { $dano } de daño.

## El Aeropuerto

enemigo-aeropuerto-nombre = El Aeropuerto
enemigo-aeropuerto-desc = Un servicio de asistencia que te sienta en una silla de ruedas aunque camines perfectamente, y te pone en un pedestal.
enemigo-aeropuerto-aparece = Por megafonía: «Pasajero con asistencia, no se mueva».
enemigo-aeropuerto-muerte = El Aeropuerto cierra por hoy. Tu vuelo sale a tiempo.
enemigo-aeropuerto-accion-silla = Silla de ruedas: no podrás atacar
enemigo-aeropuerto-accion-carril = Carril equivocado, { $dano } de daño
enemigo-aeropuerto-accion-formulario = Formulario de asistencia, { $dano } de daño y { $saturacion } de saturación
enemigo-aeropuerto-accion-puerta = Cambio de puerta: tu descarte vuelve al mazo de robo
enemigo-aeropuerto-accion-silla-frase-1 = Siéntese, es por su seguridad.
enemigo-aeropuerto-accion-puerta-frase-1 = Su vuelo ha cambiado de puerta. Otra vez.
enemigo-aeropuerto-inmovilizado = Te sientan en la silla: este turno no puedes atacar.
enemigo-aeropuerto-pedestal = Y encima te suben a un pedestal.

## El Captador

enemigo-captador-nombre = El Captador
enemigo-captador-desc = Con chaleco y carpeta, te pide un minuto de tu tiempo. Y se lo lleva.
enemigo-captador-aparece = «¿Tienes un minuto?».
enemigo-captador-muerte = El Captador se va a buscar otro minuto.
enemigo-captador-accion-minuto = Un minuto: gana { $bloqueo } de bloqueo y te quitará { $energia } de energía
enemigo-captador-accion-firma = Una firma, { $dano } de daño y { $saturacion } de saturación
enemigo-captador-accion-acompana = Acompañamiento a donde no vas, { $dano } de daño
enemigo-captador-accion-minuto-frase-1 = ¿Tienes un minuto para los derechos de las personas ciegas? Te lo explico yo.
enemigo-captador-minuto-robado = { $energia ->
    [0] Te pide un minuto, pero no te queda energía que darle.
   *[other] Te roba un minuto: pierdes { $energia } de energía.
}

## El Perro suelto

enemigo-perro-suelto-nombre = El Perro suelto
enemigo-perro-suelto-desc = Un perro sin correa que ladra al compás. Bloquea sus ladridos a tiempo.
enemigo-perro-suelto-aparece = Se acercan unos ladridos a toda velocidad.
enemigo-perro-suelto-muerte = El perro se va con su dueño, que sigue diciendo que no hace nada.
enemigo-perro-suelto-accion-ladridos = Ladridos al compás
enemigo-perro-suelto-accion-no-hace-nada = No hace nada, { $bloqueo } de bloqueo y más Fuerza
enemigo-perro-suelto-accion-no-hace-nada-frase-1 = ¡Tranquilo, que no hace nada!
enemigo-perro-suelto-accion-ladridos-frase-1 = ¡Guau, guau, guau!

## El GPS

enemigo-gps-nombre = El GPS
enemigo-gps-desc = Te avisa de un giro con tanta antelación que no sabes cuándo llega. Cuando dice «gire», duele.
enemigo-gps-aparece = «Calculando ruta».
enemigo-gps-muerte = «Ha llegado a su destino».
enemigo-gps-accion-trescientos = { $turnos ->
    [one] En 300 metros, gire: { $dano } de daño el turno que viene
   *[other] En 300 metros, gire: { $dano } de daño dentro de { $turnos } turnos
}
enemigo-gps-accion-cien = En 100 metros, gire: { $dano } de daño el turno que viene
enemigo-gps-accion-gire = Gire ahora, { $dano } de daño
enemigo-gps-accion-recalculando = Recalculando: se cura { $vida } y gana { $bloqueo } de bloqueo
enemigo-gps-accion-gire-frase-1 = Gire a la derecha. No, a la otra derecha.
enemigo-gps-accion-recalculando-frase-1 = Recalculando. Recalculando. Recalculando.
