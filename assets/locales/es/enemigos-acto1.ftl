### Enemigos del primer acto: las barreras de la pantalla.
### Cada jugada se lee como intención («Spam: Buenos días, 5 de daño») y
### como acción («Spam actúa: Buenos días, 5 de daño»), así que va sin punto
### final. Las frases que
### dicen al usarla se numeran: la última se repite.

## Spam

enemigo-spam-nombre = Spam
enemigo-spam-desc = Reenvía todo lo que cae en sus manos. Sus cadenas te llenan el mazo de Ruido.
enemigo-spam-aparece = ¡Tienes un mensaje nuevo! Y otro. Y otro.
enemigo-spam-muerte = Spam se da de baja de la lista.
enemigo-spam-accion-reenviar = { $n ->
    [one] Reenvío de una cadena
   *[other] Reenvío de { $n } cadenas
}
enemigo-spam-accion-buenos-dias = Buenos días, { $dano } de daño
enemigo-spam-accion-reenviar-frase-1 = ¡Reenvía esto a diez contactos!
enemigo-spam-accion-reenviar-frase-2 = Si no lo reenvías, siete años de mala conexión.
enemigo-spam-accion-buenos-dias-frase-1 = ¡Buenos días! Te mando una imagen de un gatito.
enemigo-spam-accion-buenos-dias-frase-2 = ¡Feliz jueves! Aunque sea martes.

## El Preguntón

enemigo-pregunton-nombre = El Preguntón
enemigo-pregunton-desc = Quiere saber cómo haces todo sin ver. Si no le contestas, insiste, y cada vez más fuerte.
enemigo-pregunton-aparece = Se acerca alguien con muchas dudas.
enemigo-pregunton-muerte = El Preguntón se va a buscar las respuestas en otro sitio.
enemigo-pregunton-accion-pregunta = Una pregunta que espera respuesta
enemigo-pregunton-accion-ataque = Insistencia, { $dano } de daño
enemigo-pregunton-accion-pregunta-frase-1 = Oye, ¿y tú cómo sabes que ya es de noche?
enemigo-pregunton-accion-pregunta-frase-2 = ¿Y cómo usas el móvil, si no lo ves?
enemigo-pregunton-accion-pregunta-frase-2-es-419 = ¿Y cómo usas el celular, si no lo ves?
enemigo-pregunton-accion-pregunta-frase-3 = ¿Y sueñas en colores?
enemigo-pregunton-accion-ataque-frase-1 = ¡Que me contestes!
enemigo-pregunton-ignorado = Nadie le contesta. Te lo vuelve a preguntar, más alto.
enemigo-pregunton-silenciado = El Preguntón abre la boca, pero no le sale la pregunta.
enemigo-pregunton-explicado = Por fin lo entiende. Se queda pensando.
enemigo-pregunton-enlace = Le pasas el enlace. Se queda leyendo, encantado.

## El Audionotero

enemigo-audionotero-nombre = El Audionotero
enemigo-audionotero-desc = Graba audios eternos. Cuanto más graba, más duele escucharlos: córtalo antes de que lo envíe.
enemigo-audionotero-aparece = Se oye a alguien carraspear delante de un micrófono.
enemigo-audionotero-muerte = El Audionotero se queda sin espacio de almacenamiento.
enemigo-audionotero-accion-grabando = { $n ->
    [one] Grabando un audio, ya va un minuto
   *[other] Grabando un audio, ya van { $n } minutos
}
enemigo-audionotero-accion-envia-audio = Envío del audio, { $dano } de daño y { $saturacion } de saturación
enemigo-audionotero-accion-aturdido = Sin batería, pierde el turno
enemigo-audionotero-accion-grabando-frase-1 = Te mando un audio rapidito, ¿vale?
enemigo-audionotero-accion-grabando-frase-1-es-419 = Te mando un audio rapidito, ¿sí?
enemigo-audionotero-accion-grabando-frase-2 = Nada, que te cuento, que es muy corto…
enemigo-audionotero-accion-grabando-frase-3 = Bueno, y entonces, a lo que iba…
enemigo-audionotero-accion-envia-audio-frase-1 = Ya está, enviado. Dura cuarenta minutos.
enemigo-audionotero-cortado = ¡Le cortas el audio! Se queda en blanco.

## El Botón sin etiqueta

enemigo-boton-sin-etiqueta-nombre = El Botón sin etiqueta
enemigo-boton-sin-etiqueta-desc = Nadie sabe qué hace, ni él. No anuncia sus intenciones hasta que le pones texto alternativo.
enemigo-boton-sin-etiqueta-aparece = Botón.
enemigo-boton-sin-etiqueta-muerte = El botón desaparece sin decir qué hacía.
enemigo-boton-sin-etiqueta-intencion-oculta = Algo que no anuncia
enemigo-boton-sin-etiqueta-accion-ataque = Pulsación, { $dano } de daño
enemigo-boton-sin-etiqueta-accion-bloqueo = Estado bloqueado, { $bloqueo } de bloqueo
enemigo-boton-sin-etiqueta-accion-ataque-doble = Doble clic, { $golpes } golpes de { $dano }
enemigo-boton-sin-etiqueta-accion-boton-frase-1 = Botón.
enemigo-boton-sin-etiqueta-accion-boton-frase-2 = Botón. Botón.
enemigo-boton-sin-etiqueta-accion-boton-frase-3 = Gráfico cuarenta y dos, botón.
enemigo-boton-sin-etiqueta-accion-boton-frase-4 = Imagen, sin nombre, botón, pulsado.
enemigo-boton-sin-etiqueta-etiquetado = Ahora tiene etiqueta: ¡ya sabes qué hace!

## El Administrador

enemigo-administrador-nombre = El Administrador del grupo
enemigo-administrador-desc = Manda en el grupo del barrio: fija normas, cierra el grupo para que solo hablen los admins y expulsa lo que le molesta.
enemigo-administrador-aparece = Se ha unido al grupo un administrador.
enemigo-administrador-muerte = El Administrador ha salido del grupo.
enemigo-administrador-accion-fijar = Mensaje fijado, { $bloqueo } de bloqueo
enemigo-administrador-accion-normas = Recordatorio de normas, { $dano } de daño y { $saturacion } de saturación
enemigo-administrador-accion-solo-admins = { $n ->
    [one] Solo admins, el próximo turno solo juegas una carta
   *[other] Solo admins, el próximo turno solo juegas { $n } cartas
}
enemigo-administrador-accion-expulsar = Expulsión de una carta de tu mano
enemigo-administrador-accion-normas-frase-1 = Os recuerdo las normas: nada de audios. Ni textos largos. Ni nada.
enemigo-administrador-accion-normas-frase-1-es-419 = Les recuerdo las normas: nada de audios. Ni textos largos. Ni nada.
enemigo-administrador-accion-expulsar-frase-1 = Esto no cumple las normas del grupo.

## El Captcha

enemigo-captcha-nombre = El Captcha
enemigo-captcha-desc = Te pide que demuestres que no eres un robot señalando semáforos. Es Inaccesible hasta que juegas cartas para pedirle la versión de audio.
enemigo-captcha-aparece = Selecciona todas las imágenes con semáforos.
enemigo-captcha-muerte = Verificación completada. Por fin.
enemigo-captcha-accion-ataque = Imagen borrosa, { $dano } de daño
enemigo-captcha-accion-audio = { $n ->
    [one] Versión de audio, { $dano } de daño y una carta de Ruido
   *[other] Versión de audio, { $dano } de daño y { $n } cartas de Ruido
}
enemigo-captcha-accion-ataque-frase-1 = Inténtalo de nuevo.
enemigo-captcha-accion-ataque-frase-2 = Inténtalo de nuevo. Y otra vez.
enemigo-captcha-accion-audio-frase-1 = Escriba los números que oye: chisss, crac, siete, fuuu.
enemigo-captcha-modo-visual = { $n ->
    [one] Vuelve a las imágenes: otra vez Inaccesible. Juega una carta para abrirlo.
   *[other] Vuelve a las imágenes: otra vez Inaccesible. Juega { $n } cartas para abrirlo.
}
enemigo-captcha-inaccesible-baja = { $n ->
    [0] ¡Has encontrado la versión de audio!
    [one] Una carta más y aparece la versión de audio.
   *[other] Faltan { $n } cartas para la versión de audio.
}
enemigo-captcha-modo-audio = { $turnos ->
    [one] Versión de audio: puedes hacerle daño durante su próximo turno.
   *[other] Versión de audio: puedes hacerle daño durante { $turnos } de sus turnos.
}
enemigo-captcha-inaccesible = El Captcha sigue en modo imagen: no le llega nada.

## Notificaciones

enemigo-notificaciones-nombre = Notificación
enemigo-notificaciones-desc = Suenan a la vez y sin parar. Mientras quede una, las demás vuelven.
enemigo-notificaciones-aparece = ¡Ding!
enemigo-notificaciones-muerte = Una notificación menos. Ding.
enemigo-notificaciones-accion-ding = Ding, { $dano } de daño y { $saturacion } de saturación
enemigo-notificaciones-accion-ding-frase-1 = ¡Ding!
enemigo-notificaciones-accion-ding-frase-2 = ¡Ding, ding!
enemigo-notificaciones-silenciadas = Vibra en silencio. No molesta.
enemigo-notificaciones-reaparece = ¡Ding! Otra notificación vuelve con { $vida } de vida.

## El Bot de atención al cliente

enemigo-bot-atencion-nombre = El Bot de atención al cliente
enemigo-bot-atencion-desc = Un menú de opciones interminable. Si te transfiere, pierdes la mano que tenías.
enemigo-bot-atencion-aparece = Gracias por llamar. Todos nuestros agentes están ocupados.
enemigo-bot-atencion-muerte = La llamada se corta. Esta vez, para bien.
enemigo-bot-atencion-accion-pulse-uno = Pulse uno, { $dano } de daño y { $saturacion } de saturación
enemigo-bot-atencion-accion-transferir = Transferencia: al empezar tu turno barajas tu mano
enemigo-bot-atencion-accion-llamada-importante = Su llamada es importante, { $bloqueo } de bloqueo y más Fuerza
enemigo-bot-atencion-accion-pulse-uno-frase-1 = Para español, pulse uno. Para seguir esperando, pulse uno.
enemigo-bot-atencion-accion-pulse-uno-frase-2 = No le he entendido. Pulse almohadilla.
enemigo-bot-atencion-accion-pulse-uno-frase-2-es-419 = No le he entendido. Marque numeral.
enemigo-bot-atencion-accion-transferir-frase-1 = Le paso con el departamento correspondiente.
enemigo-bot-atencion-menu = Bienvenido. Si quiere hablar con una persona, no pulse nada: no servirá.
enemigo-bot-atencion-transferencia = Te transfiere a otro departamento: tu mano vuelve a tu mazo de robo, lo barajas y robas una carta menos.

## El Confirmo

enemigo-confirmo-nombre = El Confirmo
enemigo-confirmo-desc = Responde «confirmo» a cada mensaje del grupo. Desde tu tercera carta de cada turno, cada carta le hace contestar con un golpe.
enemigo-confirmo-aparece = Alguien escribe: «Confirmo».
enemigo-confirmo-muerte = El Confirmo confirma que se va.
enemigo-confirmo-accion-confirmo = Confirmo, { $dano } de daño
enemigo-confirmo-accion-me-ha-ayudado = Me ha ayudado mucho, { $bloqueo } de bloqueo
enemigo-confirmo-accion-confirmo-frase-1 = Confirmo.
enemigo-confirmo-accion-confirmo-frase-2 = Confirmo también.
enemigo-confirmo-accion-me-ha-ayudado-frase-1 = ¡Gracias, me ha ayudado mucho!
enemigo-confirmo-aviso = Aviso: desde tu carta número { $desde } de cada turno, cada carta te cuesta { $dano } de daño.
enemigo-confirmo-mas-uno = ¡Más uno!

## La Firma de correo

enemigo-firma-nombre = La Firma de correo
enemigo-firma-desc = Una firma con logotipos, avisos legales y frases motivadoras. Crece con cada mensaje, y con ella tu saturación.
enemigo-firma-aparece = Enviado desde mi dispositivo.
enemigo-firma-muerte = La firma se despide. Atentamente.
enemigo-firma-accion-mensaje = Mensaje firmado de { $lineas ->
    [one] una línea
   *[other] { $lineas } líneas
}, { $dano } de daño y { $saturacion } de saturación
enemigo-firma-accion-negrita = Todo en negrita, { $bloqueo } de bloqueo y { $saturacion } de saturación
enemigo-firma-accion-mensaje-frase-1 = Antes de imprimir este mensaje, piense en el medio ambiente.
enemigo-firma-accion-mensaje-frase-2 = Este mensaje es confidencial. Si no es usted el destinatario, lea igual las doce líneas.

## El Archivo comprimido

enemigo-rar-nombre = El Archivo comprimido
enemigo-rar-desc = Un archivo con contraseña que nadie recuerda. Si le quitas media vida, se divide en dos partes.
enemigo-rar-aparece = Aparece otra parte del archivo.
enemigo-rar-muerte = El archivo se descomprime y no había nada dentro.
enemigo-rar-accion-subir = Subida, { $dano } de daño
enemigo-rar-accion-contrasena = { $n ->
    [one] Contraseña, una carta de Contraseña del archivo
   *[other] Contraseña, { $n } cartas de Contraseña del archivo
}
enemigo-rar-accion-parte = Envío por partes, { $golpes } golpes de { $dano }
enemigo-rar-accion-contrasena-frase-1 = Introduzca la contraseña. Era la misma que la del otro.
enemigo-rar-accion-contrasena-frase-1-es-419 = Ingrese la contraseña. Era la misma que la del otro.
enemigo-rar-dividido = ¡Se divide! Se queda con { $vida } de vida, y la otra parte con { $parte }.

## El No va

enemigo-no-va-nombre = El No va
enemigo-no-va-desc = Dice que tus cartas no van. Cada carta que reporta cuesta 1 más hasta que lo derrotas.
enemigo-no-va-aparece = Alguien escribe: «A mí no me va».
enemigo-no-va-muerte = Resulta que era su conexión.
enemigo-no-va-accion-reportar = Reporte de tu última carta, costará 1 más
enemigo-no-va-accion-captura = Captura de pantalla, { $dano } de daño
enemigo-no-va-accion-doble-reporte = Reporte doble, { $golpes } golpes de { $dano }
enemigo-no-va-accion-reportar-frase-1 = Esto no va. Lo he reportado.
enemigo-no-va-reportada = Reporta { $carta }: cuesta 1 más.
enemigo-no-va-sin-carta = No encuentra nada que reportar. Se queja igual.
enemigo-no-va-arreglado = Resulta que sí iba: tus cartas reportadas vuelven a su coste.
